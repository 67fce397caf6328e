/*
 * Drives the panel stack, the cover's doors, toasts, the event bus, countdowns, single-instance
 * components, shuffling and load progress inside a launched app. The fixture leaves the splash
 * with an age notice over it, so a test's stack begins as Splash, AgeTip. Callbacks handed to the
 * code under test write to a shared journal, time advances through the rig, and the tests then
 * compare the journal and the stack with what should have happened.
 */
#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "core/Singletons.h"
#include "core/TaskManager.h"
#include "core/Utils.h"
#include "core/ui/ToastManager.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/CountdownTimer.h"
#include "rig/Rig.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A component of which one at a time is the instance.
class Solo final : public ComponentSingleton<Solo> {};

class CoreUiTest : public testing::Test {
 protected:
  /// Stays on the splash, which an open age notice holds there, unless a test closes that.
  CoreUiTest() {
    rig.Launch();
    rig.Tap(rig.WaitFor("btAgeTip"));
    rig.Wait(1);
  }

  static UIPanelManager& panels() { return *UIPanelManager::Instance(); }
  static PanelSwitcher& cover() { return *PanelSwitcher::Instance(); }

  // Only builds the action, so that it can be handed over as a callback; listeners that must write
  // at once call the result, as in Note(type)().
  Action Note(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }

  /// Pushes a panel whose answer goes to the journal.
  Ref<BaseUIPanel> Push(UIPanelName name) {
    // An answer is read only if there is one: a plain pop notes "Permission", while a close with
    // {"closed"} notes "NetworkError closed".
    panels().Push(name)->onPop.Connect(&app(), [this, name](const Args& result) {
      journal.push_back(EnumName(name) + (result.empty() ? "" : " " + result[0].Get<std::string>()));
    });
    return panels().GetTopUIPanel();
  }

  // Counts from the journal's size at the call, so entries already there don't end the wait and
  // two calls in a row measure successive gaps.
  double SecondsUntilNoted() {
    const double start = app().time().now;
    rig.WaitUntil([this, before = journal.size()] { return journal.size() > before; });
    return app().time().now - start;
  }

  // Declared before the rig and so destroyed after it: a callback that runs while the rig goes
  // down still has a journal to write to.
  std::vector<std::string> journal;
  Rig rig;
};

TEST_F(CoreUiTest, PoppingDownAnswersOnlyForThePanelAboveTheTarget) {
  Push(UIPanelName::NetworkError);
  const auto top = Push(UIPanelName::Permission);
  // Permission and NetworkError both go, but only NetworkError, which lay directly on the target,
  // passes on the answer.
  panels().PopUntil(UIPanelName::AgeTip, {"answer"});
  EXPECT_THAT(rig.Stack(), ElementsAre("Splash", "AgeTip"));
  EXPECT_THAT(journal, ElementsAre("NetworkError answer"));
  rig.Wait(0.35);
  // The reference turns false once the panel is destroyed, which happens between 0.35 and 0.45
  // seconds after the pop.
  EXPECT_TRUE(top);
  rig.Wait(0.1);
  EXPECT_FALSE(top);

  Push(UIPanelName::Permission);
  // Game is not on the stack, so popping stops at the bottom panel, and Permission adds nothing to
  // the journal.
  panels().PopUntil(UIPanelName::Game, {"lost"});
  EXPECT_THAT(rig.Stack(), ElementsAre("Splash"));
  EXPECT_EQ(journal.size(), 1);
}

TEST_F(CoreUiTest, ReplacingOrClosingFromBelowLeavesCoveredPanelsCovered) {
  const auto lower = Push(UIPanelName::NetworkError);
  Push(UIPanelName::Permission);
  panels().PushAndReplace(UIPanelName::VersionTip);
  panels().Close(*lower, {"closed"});
  // Closing a panel that is already closed must be harmless: no second answer appears in the
  // journal.
  panels().Close(*lower);
  EXPECT_THAT(journal, ElementsAre("Permission", "NetworkError closed"));
  EXPECT_THAT(rig.Stack(), ElementsAre("Splash", "AgeTip", "VersionTip"));
  // Neither the replacement nor the close from below may turn touches back on for a covered panel.
  EXPECT_FALSE(panels().GetTopUIPanel(true)->node().GetComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(CoreUiTest, AFadingPanelSwallowsTouchesWithoutActingOnThem) {
  const Vec2 close = rig.Find("btClose")->worldPosition();
  panels().Push(UIPanelName::AgeTip);
  rig.Wait(1);
  panels().Pop();
  const std::size_t clicks = rig.Events("all_button").size();
  // Lands while the second notice is still fading, at the place of the first one's close button. A
  // click on either would be reported, and one on the lower would take AgeTip off the stack.
  rig.Tap(close);
  rig.Wait(1);
  EXPECT_EQ(rig.Events("all_button").size(), clicks);
  EXPECT_THAT(rig.Stack(), ElementsAre("Splash", "AgeTip"));
}

TEST_F(CoreUiTest, APushThatFailsLeavesTheTopPanelTakingTouches) {
  Push(UIPanelName::None);
  panels().PushAndReplace(UIPanelName::None);
  EXPECT_THAT(rig.Errors(), ElementsAre(HasSubstr("None"), HasSubstr("None")));
  // The notice can only be closed if the failed pushes did not leave it with its touches switched
  // off.
  rig.Tap("btClose");
  rig.Wait(0.3);
  EXPECT_THAT(rig.Stack(), ElementsAre("Splash"));
}

TEST_F(CoreUiTest, TheDoorsKeepTheirTimesAndTakeEveryTouch) {
  // With the doors open there is nothing to wait for, so the callback runs within the call.
  cover().SwitchOut(&app(), Note("open already"));
  EXPECT_THAT(journal, ElementsAre("open already"));

  cover().SwitchIn(&app(), Note("closed"), true, Note("open"));
  // Touches are blocked from the call on, not just once the doors have met.
  EXPECT_FALSE(rig.FindTouchable("btClose"));
  EXPECT_NEAR(SecondsUntilNoted(), 0.5, 0.02);
  EXPECT_NEAR(SecondsUntilNoted(), 0.75, 0.04);
  EXPECT_TRUE(rig.FindTouchable("btClose"));

  // With a title the doors stay shut after closing: three seconds later "card" is still the last
  // entry, and it takes the SwitchOut below and a tap on btConfirm to open them.
  cover().SwitchIn(&app(), Note("card"), true, Note("never"), true, "The Study");
  rig.Wait(3);
  EXPECT_EQ(journal.back(), "card");
  EXPECT_FALSE(rig.FindTouchable("btClose"));
  cover().SwitchOut(&app(), Note("confirmed"), true, true, 1);
  rig.Tap(rig.WaitFor("btConfirm"));
  SecondsUntilNoted();
  EXPECT_FALSE(cover().IsUp());
}

TEST_F(CoreUiTest, TheDoorsEndUpOpenHoweverTheirCallsOverlap) {
  // A full run takes 0.5 seconds to close and 0.75 to open, so these gaps make the second call
  // land during the closing, during the opening and, from 1.3, after the end.
  for (double gap = 0; gap < 1.4; gap += 0.1) {
    SCOPED_TRACE(gap);
    journal.clear();
    cover().SwitchIn(&app(), Note("in"), true, Note("out"));
    rig.Wait(gap);
    cover().SwitchIn(&app(), Note("in"));
    cover().SwitchOut(&app(), Note("out"));
    rig.Wait(2);
    // Each callback must run exactly once, even if its movement was cut short; their order is left
    // free.
    EXPECT_THAT(journal, testing::UnorderedElementsAre("in", "in", "out", "out"));
    EXPECT_FALSE(cover().IsUp());
    EXPECT_EQ(rig.Find("topPanel")->anchoredPosition().y, rig.Find("topPanel")->size().y);
  }
}

TEST_F(CoreUiTest, AToastLastsASecondAndAHalfAndTakesNoTouches) {
  ToastManager::Instance()->ShowToast("Not yet");
  rig.Wait(1.4);
  EXPECT_EQ(rig.Text("Toast"), "Not yet");
  EXPECT_FALSE(rig.FindTouchable("Toast"));
  // 1.4 + 0.15 = 1.55 seconds, so the two checks enclose the second and a half.
  rig.Wait(0.15);
  EXPECT_FALSE(rig.Find("Toast"));
}

TEST_F(CoreUiTest, ASendReachesListenersAddedMeanwhileAndSkipsNoneForOneRemoved) {
  EventManager& bus = *EventManager::Instance();
  // Optional, so that the listener's owner can be destroyed before the send; its listener must
  // then drop out without a RemoveListener.
  std::optional<Object> gone(std::in_place);
  bus.AddListener("Ping", &*gone, [this](auto&, auto&) { Note("gone")(); });
  bus.AddListener("Ping", &app(), [&](auto&, const Args& args) {
    // Added in the middle of a send, and reached by that same send: "Ping" follows "first" in the
    // journal.
    bus.AddListener("Ping", &app(), [this](const std::string& type, auto&) { Note(type)(); });
    Note(args[0].Get<std::string>())();
  });
  gone.reset();
  bus.Send("Ping", {"first"});
  EXPECT_THAT(journal, ElementsAre("first", "Ping"));

  // One that leaves while it is being told must not keep the next from hearing.
  journal.clear();
  const Object leaving, staying;
  bus.AddListener("Pong", &leaving, [&](auto&, auto&) {
    bus.RemoveListener("Pong", &leaving);
    Note("leaving")();
  });
  bus.AddListener("Pong", &staying, [this](auto&, auto&) { Note("staying")(); });
  bus.Send("Pong", {});
  bus.Send("Pong", {});
  EXPECT_THAT(journal, ElementsAre("leaving", "staying", "staying"));
}

TEST_F(CoreUiTest, ACountdownCompletesOnTimeAndRunsOnWhenTimeIsAdded) {
  auto& timer = rig.root().AddChild("timer").AddComponent<CountdownTimer>();
  timer.onCompleteEvent.Connect(&timer, Note("up"));
  timer.Init(30, 0.2f);
  timer.StartTimer();
  rig.Wait(20);
  EXPECT_NEAR(SecondsUntilNoted(), 10, 0.04);
  timer.Pause();
  // Added after completion and while paused: the five seconds that pass next must not count, so
  // the full ten remain at Resume.
  timer.AddTime(10);
  rig.Wait(5);
  timer.Resume();
  EXPECT_NEAR(SecondsUntilNoted(), 10, 0.03);
}

TEST_F(CoreUiTest, ASecondSingleComponentRemovesOnlyItselfAndANewOneFollowsAGoneOne) {
  EXPECT_FALSE(Solo::Instance());
  Node& first = rig.root().AddChild("first");
  first.AddComponent<Solo>();
  Node& second = rig.root().AddChild("second");
  second.AddComponent<Solo>();
  rig.Frame();
  EXPECT_EQ(Solo::Instance()->node().name, "first");
  // The surplus component goes, but the node that carried it stays.
  EXPECT_FALSE(second.GetComponent<Solo>());
  EXPECT_TRUE(rig.Find("second"));

  first.Destroy();
  rig.Frame();
  EXPECT_FALSE(Solo::Instance());
  rig.root().AddChild("third").AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance()->node().name, "third");
}

TEST_F(CoreUiTest, ShufflesAndDrawsAlwaysEnd) {
  // No letter fills more than half of a text, so an order exists in which every place changes its
  // letter; for "aabb" that is only "bbaa".
  const std::vector<std::string> derangeable = {"ab", "abcdefgh", "aabb", "aaaaaaaaaaaabbbbbbbbbbbb"};
  for (const std::string& text : derangeable) {
    const std::vector<char> list(text.begin(), text.end());
    const std::vector<char> shuffled = Utils::Shuffle(list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));
    EXPECT_THAT(shuffled, testing::Pointwise(testing::Ne(), list));
  }
  // Here no such order exists: the two 1s of {1, 2, 1} would both need the middle place. The list
  // must come back as it was instead of being reshuffled forever.
  for (const std::vector<int>& list : {std::vector<int>{}, {1}, {1, 1}, {1, 2, 1}})
    EXPECT_EQ(Utils::Shuffle(list), list);
  // Asking for five out of three yields each index once, rather than searching on for a fourth.
  EXPECT_THAT(Utils::GetRandoms(5, 3), testing::UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(Utils::GetRandoms(5, 0), IsEmpty());
}

TEST_F(CoreUiTest, LoadingProgressStartsAfreshOnceABatchIsDone) {
  TaskManager& tasks = *TaskManager::Instance();
  TaskManager::Status slow;
  tasks.Add([](const TaskManager::Status& status) { status.Finish(); });
  tasks.Add([&](const TaskManager::Status& status) { slow = status; });
  EXPECT_EQ(tasks.Progress(), 0.5f);
  slow.Finish();
  EXPECT_EQ(tasks.Progress(), 1);
  // Were the finished batch still counted, progress would be two of three here instead of zero.
  tasks.Add([](const TaskManager::Status&) {});
  EXPECT_EQ(tasks.Progress(), 0);
}

}  // namespace
