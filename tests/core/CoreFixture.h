#pragma once

#include <gmock/gmock.h>

#include "cases/content/Content.h"
#include "core/ResManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelManager.h"
#include "rig/Rig.h"
#include "tools/bundles/ABManager.h"

/// The game's managers, with the home screen's top bar in place of any screen.
class CoreFixture : public testing::Test {
 protected:
  void Launch() {
    if (rig.running()) rig.Kill();
    rig.Launch();
    panels().Pop();
    ResManager::Load<Template>("Kit/TopBarHome")->Instantiate(*panels().basicContent);
    rig.Wait(0.5);
  }

  /// Taps, and lets a dialog come or go.
  void Tap(std::string_view path) {
    rig.Tap(rig.WaitFor(path));
    rig.Wait(0.7);
  }

  Ref<CaseConfig> LoadFirstCase() {
    auto& registry = Sablecrest::ABManager::Inst();
    registry.LoadAssetBundleFormLocal(&app(), "case_xiaoshideta", {});
    rig.WaitUntil([&] { return static_cast<bool>(registry.GetAssetBundle("case_xiaoshideta")); });
    bool isAb = false;
    return ResManager::Load<CaseList>("Case/CaseList")->GetItem("xiaoshideta", isAb);
  }

  /// One parameter of each event of a name.
  std::vector<std::string> Sent(std::string_view event, std::string_view parameter) const {
    std::vector<std::string> values;
    for (const Json& parameters : rig.Events(event)) values.push_back(parameters[parameter].ToText());
    return values;
  }

  static UIPanelManager& panels() { return *UIPanelManager::Instance(); }
  static PlayerManager& player() { return *PlayerManager::Instance(); }

  Rig rig;
};
