/*
 * Opens the hidden-object levels of the twelve cases one after another and checks that the objects
 * shown in them can be touched. Enter loads a case's bundle and opens its managers on a new hub
 * node; Start, from the fixture, then pushes each level. A level is popped unplayed, and the next
 * one starts only once its game is gone.
 */
#include "SearchFixture.h"
#include "cases/content/CaseList.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "games/GestureController.h"
#include "games/levels/LevelPicture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Input.h"
#include "rig/game/GameMoves.h"
#include "tools/bundles/ABManager.h"

namespace {

/// Every hidden-object level of every case, with whatever it may ask for laid out.
class EveryObject : public SearchFixture {
 protected:
  /// The case's managers open, as the hub would have them, with every clue object let into its rooms.
  Ref<CaseConfig> Enter(const std::string& caseName, int number) {
    auto& bundles = Sablecrest::ABManager::Inst();
    const std::string bundle = "case_" + Strings::ToLower(caseName);
    bundles.LoadAssetBundleFormLocal(&app(), bundle, {});
    // The config is looked up only after the bundle is in, because GetItem is asked for the case
    // by name.
    rig.WaitUntil([&] { return static_cast<bool>(bundles.GetAssetBundle(bundle)); });
    bool isAb = false;
    const Ref<CaseConfig> config =
        ResManager::Load<CaseList>("Case/CaseList")->GetItem(Strings::ToLower(caseName), isAb);
    // Nothing here removes the hubs of earlier cases, so the case's name keeps the nodes apart.
    Node& hub = panels().basicContent->AddChild("hub-" + caseName);
    hub.AddComponent<CaseDialogueManager>().Init(config, config->levelList);
    hub.AddComponent<CaseClueManager>().Init(config);
    hub.AddComponent<CaseManager>().Init(number, config, &hub, &hub, nullptr);
    return config;
  }
};

TEST_F(EveryObject, CanBeBroughtIntoViewAndTouchedInEveryCrimeScene) {
  Launch();
  UIPanelHelper::Instance()->PushAgeTip();
  // Without the first level's tutorial, which lets nothing but its own object be touched.
  for (const char* tutorial : {PrefsKeys::LostTutorial, PrefsKeys::TimeTutorial, PrefsKeys::DragTutorial})
    PrefsUtil::SetInt(tutorial, 1);
  Hands hands(rig);
  const auto caseList = ResManager::Load<CaseList>("Case/CaseList");
  ASSERT_EQ(caseList->caseNameList.size(), 12u);
  int objects = 0;
  for (std::size_t number = 0; number < caseList->caseNameList.size(); ++number) {
    const std::string& caseName = caseList->caseNameList[number];
    const Ref<CaseConfig> config = Enter(caseName, static_cast<int>(number));
    for (const auto& level : config->levelList->list) {
      // Levels of another kind give null here and are passed over.
      const Ref<LostLevelConfig> search = level.As<LostLevelConfig>();
      if (!search) continue;
      SCOPED_TRACE(search->Id());
      Start(*search);
      const Node& picture = *game->gestureController->targetRect.at(0);
      EXPECT_GE(search->collectionInfos.size(), 16u);
      for (const auto& info : search->collectionInfos) {
        Node* object = LevelPicture::FindItem(picture, info->id);
        ASSERT_TRUE(object) << info->id;
        if (!object->shown()) continue;  // It waits for a premise.
        // The leading :: reaches the free function that takes hands; without it the fixture's
        // member of the same name would hide it.
        if (!::BringIntoView(hands, *object, *game->levelContent)) {
          const Node* above = app().input().Hit(object->WorldBounds().center());
          ADD_FAILURE() << info->id << " lies under " << (above ? above->Path() : "nothing");
        }
        ++objects;
      }
      UIPanelManager::Instance()->Pop();
      // Nobody here clears game: it turns null once the popped level is gone.
      rig.WaitUntil([&] { return !game; });
    }
  }
  // That is 768, or 64 shown objects a case on average, so levels skipped by mistake can't pass
  // unnoticed.
  EXPECT_GT(objects, 12 * 4 * 16);
}

}  // namespace
