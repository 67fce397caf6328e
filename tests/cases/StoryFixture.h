/*
 * Stores its player's progress before the game is launched, then offers waits that poll the
 * running game, so that a test goes on once the cover has opened or a panel has come up.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "cases/home/UIElement_CaseList.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "rig/Rig.h"

/// A player who has passed one level, and so starts on the home screen.
class StoryFixture : public testing::Test {
 protected:
  StoryFixture() {
    rig.Set("ad_consent", 1);
    rig.Set("pass_level", "level_0_1_1");
  }

  void LaunchHome() {
    rig.Launch();
    rig.WaitFor("case_0/btItem");
    WaitForCover();
  }

  void WaitForCover() {
    rig.WaitUntil([] { return !PanelSwitcher::Instance()->IsUp(); }, 5, "the cover to open");
  }

  // Being anywhere on the stack is enough; the panel need not be on top.
  bool IsOpen(const std::string& panel) const { return std::ranges::count(rig.Stack(), panel) > 0; }

  void WaitForPanel(const std::string& panel) {
    rig.WaitUntil([&] { return IsOpen(panel); }, 10, panel);
  }

  static UIElement_CaseItem& Tile(int index) { return *UIElement_CaseList::CaseItemList().at(index); }

  Rig rig;
};
