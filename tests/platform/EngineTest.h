#pragma once

#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "rig/Rig.h"

/// A running engine with an empty scene.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(ZipEntries bundle = {})
      : rig({.firstScene = "", .frameSeconds = 0.02f, .bundle = std::move(bundle)}) {
    rig.Launch();
  }

  /// A square that takes touches.
  static Node& AddBox(Node& parent, std::string name, Vec2 position = Vec2(0), float side = 100) {
    Node& box = parent.AddChild(std::move(name));
    box.SetPlacement({.position = position, .sizeDelta = Vec2(side)});
    box.AddComponent<Image>();
    return box;
  }

  /// An action that writes to the journal.
  Action Note(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }

  std::vector<std::string> journal;
  Rig rig;
};

MATCHER_P2(IsNear, x, y, "") { return Length(arg - Vec2(x, y)) < 0.01f; }
