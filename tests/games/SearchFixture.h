#pragma once

#include "../core/CoreFixture.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/UIPanel_Game.h"
#include "games/levels/lost/LostGameManager.h"
#include "platform/ui/Input.h"

/// The first case's crime scenes, with its managers open and a plain panel in place of the hub.
class SearchFixture : public CoreFixture {
 protected:
  static constexpr int kStudy = 0, kKitchen = 1, kRoof = 2;

  void OpenCase() {
    Launch();
    UIPanelHelper::Instance()->PushAgeTip();
    caseConfig = LoadFirstCase();
    Node& hub = panels().basicContent->AddChild("hub");
    hub.AddComponent<CaseDialogueManager>().Init(caseConfig, caseConfig->levelList);
    hub.AddComponent<CaseClueManager>().Init(caseConfig);
    hub.AddComponent<CaseManager>().Init(0, caseConfig, &hub, &hub, nullptr);
  }

  LostLevelConfig& Level(int index) const {
    return *caseConfig->levelList->list.at(index).As<LostLevelConfig>();
  }

  /// The kitchen with only ordinary objects to find.
  LostLevelConfig& PlainLevel(int targets, int seconds = -1) const {
    LostLevelConfig& level = Level(kKitchen);
    std::erase_if(level.collectionInfos, [](const auto& info) { return info->IsClue(); });
    level.targetCount = targets;
    level.targetTime = seconds;
    return level;
  }

  /// Waits until the level takes touches.
  void Start(LostLevelConfig& level) {
    UIPanelHelper::Instance()->PushGame(&level, false);
    game = panels().GetTopUIPanel().As<UIPanel_Game>()->gameManager.As<LostGameManager>();
    rig.WaitUntil([&] { return game->takesTouches(); });
  }

  /// Taps a dialog's button once the dialog has stopped bouncing.
  void Choose(std::string_view path) {
    rig.WaitFor(path);
    rig.Wait(0.6);
    Tap(path);
  }

  /// Drags the picture until the object is in view.
  void BringIntoView(const Node& object) {
    const Vec2 center = game->levelContent->worldPosition();
    for (int drags = 0; drags < 4 && std::abs(object.worldPosition().x) > 300; ++drags) {
      rig.Drag(center, center - Vec2(std::clamp(object.worldPosition().x, -340.0f, 340.0f), 0), 0.05);
    }
  }

  void Find(const LostItem& item) {
    BringIntoView(item.node());
    rig.Tap(item.node());
  }

  /// Finds one object, through its scan if it has one, up to the moment when it scores.
  void FindNext() {
    const std::string score = rig.Text("scoring/tvScore");
    Find(*game->soughtItems().at(0));
    rig.WaitUntil(
        [&] { return panels().IsTop(UIPanelName::NewClue) || rig.Text("scoring/tvScore") != score; });
    if (panels().IsTop(UIPanelName::NewClue)) Choose("UIPanel_NewClue/moveContent/btContinue");
  }

  void FindAll() {
    while (!game->soughtItems().empty()) FindNext();
    rig.WaitUntil([] { return panels().IsTop(UIPanelName::GameComplete); });
  }

  void Miss() {
    const Rect frame = game->levelContent->WorldBounds();
    for (float y = 0.95f; y > 0; y -= 0.05f) {
      const Vec2 point = frame.At({0.5f, y});
      if (app().input().HandlerAt<ClickHandler>(point) == game->levelContent.get()) return rig.Tap(point);
    }
    FAIL() << "Objects cover the whole picture.";
  }

  void WaitForHub() {
    rig.WaitUntil([&] { return !game && !PanelSwitcher::Instance()->IsUp(); });
    EXPECT_EQ(panels().stack().size(), 1u);
  }

  Ref<CaseConfig> caseConfig;
  Ref<LostGameManager> game;
};
