#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "cases/home/UIElement_CaseList.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "cases/hub/scene/UIElement_CrimeScene.h"
#include "cases/progress/CaseManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Input.h"
#include "rig/Rig.h"

namespace {

using testing::IsEmpty;
using Kind = InputEvent::Kind;

UIPanelManager& panels() { return *UIPanelManager::Instance(); }

bool IsOnTop(UIPanelName name) { return UIPanelManager::Instance() && panels().IsTop(name); }

bool IsWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

UIElement_LevelItem& FirstCard(const Rig& rig) {
  const auto& hub = *Ref(rig.root().GetComponentInChildren<UIPanel_CaseHome>());
  return *hub.uiElementCrimeScene->uiElementLevelList->levelItemList.at(0);
}

void WaitForCover(Rig& rig) {
  rig.WaitUntil([] { return !PanelSwitcher::Instance()->IsUp(); }, 10, "the cover to open");
}

/// One way of opening a panel over others.
struct Opening {
  std::string name;
  /// The player's stored progress, before the launch.
  std::vector<std::pair<std::string, Json>> stored;
  /// From the launch to the moment before the opening.
  std::function<void(Rig&)> reach;
  /// Returns in the frame in which the panel has been pushed.
  std::function<void(Rig&)> open;
  UIPanelName opened;
  /// How long its opening lasts: its entrance, the cover, and what it waits for before play.
  double seconds;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

/// A player who has passed a level, and starts on the home screen.
const std::vector<std::pair<std::string, Json>> kPassedALevel{{"ad_consent", 1},
                                                              {"pass_level", "level_0_1_1"},
                                                              {"case_navigation_tutorial", 1},
                                                              {"dialogue_complete_case_0", "dialogue_0_0"}};

void ReachHome(Rig& rig) {
  rig.WaitFor("case_0/btItem");
  WaitForCover(rig);
  rig.Wait(0.5);
}

/// The first case's hub, with its first level card selected.
void ReachLevelCard(Rig& rig) {
  ReachHome(rig);
  UIElement_CaseList::CaseItemList().at(0)->PushCaseHome(false, false, true);
  rig.WaitUntil([] { return IsOnTop(UIPanelName::CaseNavigation); }, 10, "the guide");
  WaitForCover(rig);
  rig.Wait(1);
  rig.Tap(rig.WaitFor("UIPanel_CaseNavigation/notebook/btClose"));
  rig.WaitUntil([] { return IsOnTop(UIPanelName::CaseHome); }, 5, "the hub");
  rig.Wait(0.5);
  rig.Tap(FirstCard(rig).btItem->node());
}

/// Lifts the finger within the frame in which a click can open something.
void PressStart(Rig& rig) {
  const Vec2 start = *rig.TouchPoint(FirstCard(rig).btStart->node());
  rig.Send({Kind::Down, start});
  rig.Send({Kind::Up, start});
}

void WaitForPush(Rig& rig, UIPanelName name) {
  rig.WaitUntil([name] { return IsOnTop(name); }, 10, EnumName(name));
}

const Opening kOpenings[] = {
    {.name = "a dialog pushed over the home screen",
     .stored = kPassedALevel,
     .reach = ReachHome,
     .open = [](Rig&) { UIPanelHelper::Instance()->PushSettings(); },
     .opened = UIPanelName::Setting,
     .seconds = 1.5},
    {.name = "a dialog that replaces another",
     .stored = kPassedALevel,
     .reach =
         [](Rig& rig) {
           ReachHome(rig);
           UIPanelHelper::Instance()->PushSettings();
           rig.Wait(1);
         },
     .open = [](Rig&) { panels().PushAndReplace(UIPanelName::Language); },
     .opened = UIPanelName::Language,
     .seconds = 1.5},
    {.name = "a dialog that replaces one whose opener has opened another meanwhile",
     .stored = kPassedALevel,
     .reach =
         [](Rig& rig) {
           ReachHome(rig);
           UIPanelHelper::Instance()->PushSettings()->onPop.Connect(
               &app(), [](const Args&) { panels().Push(UIPanelName::AgeTip); });
           rig.Wait(1);
         },
     .open = [](Rig&) { panels().PushAndReplace(UIPanelName::Language); },
     .opened = UIPanelName::Language,
     .seconds = 1.5},
    {.name = "a level that the opening dialogue of a new player ends in",
     .stored = {{"ad_consent", 1}},
     .reach = [](Rig& rig) { WaitForPush(rig, UIPanelName::Dialogue); },
     .open =
         [](Rig& rig) {
           rig.WaitUntil(
               [&] {
                 if (const Node* next = rig.FindTouchable("continueContentMask")) rig.Tap(*next);
                 return IsOnTop(UIPanelName::Game);
               },
               120, "the dialogue to end in a level");
         },
     .opened = UIPanelName::Game,
     .seconds = 6},
    {.name = "a level started from its card",
     .stored = kPassedALevel,
     .reach = ReachLevelCard,
     .open =
         [](Rig& rig) {
           PressStart(rig);
           WaitForPush(rig, UIPanelName::Game);
         },
     .opened = UIPanelName::Game,
     .seconds = 6},
    {.name = "the lightning dialog over the crime-scene tab",
     .stored =
         [] {
           auto stored = kPassedALevel;
           stored.emplace_back("lightning", 10);
           return stored;
         }(),
     .reach = ReachLevelCard,
     .open = PressStart,
     .opened = UIPanelName::LightningNotEnough,
     .seconds = 1.5},
};

/// What a touch that reached the wrong panel could have spent or granted.
auto Balances() {
  const PlayerManager& player = *PlayerManager::Instance();
  const Ref<CaseManager> openCase = CaseManager::Instance();
  return std::tuple(player.lightning, player.diamond, player.light, openCase ? openCase->starConsumable : -1);
}

/// With the frame on which the first finger lands, so that every frame of an opening sees a press and a
/// release.
class OpeningPanelsTest : public testing::TestWithParam<std::tuple<Opening, int>> {
 protected:
  /// Each button of the panels that the new one covers, or that it replaced and that are still fading.
  void WatchButtonsBeneath(const Node& opened) {
    for (const Ref<Node>& layer : {panels().basicContent, panels().topLevelContent}) {
      for (Button* button : layer->GetComponentsInChildren<Button>()) {
        if (IsWithin(&button->node(), opened)) continue;
        button->onClick.Connect(button, [this, path = button->node().Path()] { clicked.push_back(path); });
        const Vec2 center = button->node().WorldBounds().center();
        if (rig.root().rect().Contains(center)) points.push_back(center);
      }
    }
  }

  /// The next of the points at which nothing outside the covered panels would act on a touch.
  std::optional<Vec2> NextPoint() {
    const Input& input = app().input();
    for (std::size_t tried = 0; tried < points.size(); ++tried) {
      const Vec2 point = points[_next++ % points.size()];
      const Node* handlers[] = {input.HandlerAt<ClickHandler>(point), input.HandlerAt<PressHandler>(point),
                                input.HandlerAt<DragHandler>(point)};
      if (std::ranges::all_of(handlers, [&](const Node* node) { return !node || IsBeneath(*node); }))
        return point;
    }
    return std::nullopt;
  }

  bool IsBeneath(const Node& node) const {
    return std::ranges::any_of(panels().stack(), [&](const UIPanelData& entry) {
      return entry.panel != panels().GetTopUIPanel() && IsWithin(&node, entry.panel->node());
    });
  }

  Rig rig;
  std::vector<std::string> clicked;
  std::vector<Vec2> points;

 private:
  std::size_t _next = 0;
};

TEST_P(OpeningPanelsTest, NothingBeneathAnswersATouchOnAnyFrameOfTheOpening) {
  const auto& [opening, firstFrame] = GetParam();
  for (const auto& [key, value] : opening.stored) rig.Set(key, value);
  rig.Launch();
  opening.reach(rig);
  opening.open(rig);
  ASSERT_TRUE(IsOnTop(opening.opened));
  const Ref<BaseUIPanel> opened = panels().GetTopUIPanel();
  const std::vector<std::string> stack = rig.Stack();
  WatchButtonsBeneath(opened->node());
  ASSERT_THAT(points, testing::Not(IsEmpty()));
  const auto balances = Balances();
  const std::size_t eventsBefore = rig.Events().size();

  rig.Frame(firstFrame);
  int taps = 0;
  std::set<std::string> takingTouches;
  for (const double end = app().time().now + opening.seconds; app().time().now < end;) {
    for (const UIPanelData& entry : panels().stack()) {
      if (entry.panel != opened && entry.panel->node().GetComponent<CanvasGroup>()->blocksRaycasts)
        takingTouches.insert(EnumName(entry.panel->config->panelName));
    }
    // A press on one frame and its release on the next.
    if (const auto point = NextPoint()) {
      rig.Send({Kind::Down, *point});
      rig.Send({Kind::Up, *point});
      ++taps;
    } else {
      rig.Frame();
    }
  }

  EXPECT_GT(taps, 0);
  EXPECT_THAT(takingTouches, IsEmpty());
  EXPECT_THAT(clicked, IsEmpty());
  // Neither a button nor a page of those beneath has been reported.
  std::vector<std::string> reported;
  const Json::Array events = rig.Events();
  for (auto event = events.begin() + static_cast<std::ptrdiff_t>(eventsBefore); event != events.end();
       ++event) {
    const std::string name = (*event)["event"].AsString();
    const std::string position = (*event)["parameters"]["position"].ToText();
    if (name == "all_button" || (name == "all_page" && position != "进入" + opened->config->tag))
      reported.push_back(name + " " + position);
  }
  EXPECT_THAT(reported, IsEmpty());
  EXPECT_EQ(Balances(), balances);
  EXPECT_EQ(rig.Stack(), stack);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPush, OpeningPanelsTest,
                         testing::Combine(testing::ValuesIn(kOpenings), testing::Values(0, 1)));

}  // namespace
