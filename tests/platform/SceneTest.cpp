/*
 * Tests the life of nodes and components, and the routines, timers, signals and tweens tied to
 * them. Frames last 0.02 seconds, so the expected values follow from the number of frames run.
 * Callbacks write to the fixture's journal, where both their order and their absence can be
 * checked. Destruction takes effect only at the end of a frame, which is why tests run a frame
 * before they expect a node to be gone.
 */
#include "platform/EngineTest.h"
#include "platform/scene/Task.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using SceneTest = EngineTest;

class Witness final : public Component {
 public:
  // May stay null, in which case the hooks write nothing and leave the journal to other callbacks.
  std::vector<std::string>* journal = nullptr;

 private:
  void OnShow() override { Write("show"); }
  void OnStart() override { Write("start"); }
  void OnHide() override { Write("hide"); }
  void OnDestroy() override { Write("destroy"); }
  void Write(const char* hook) const {
    if (journal) journal->push_back(hook);
  }
};

/// Has every kind of later work pending, and destroys its node from inside the kind it is told.
class Busy final : public Component {
 public:
  // The last entry is the number of kinds. As a value it matches none of them, so a component that
  // has not begun destroys nothing.
  enum Kind { kTween, kTweenValue, kTimer, kRoutine, kSignal, kPost, kUpdate, kKinds };

  void Begin(Signal<>& signal, Kind fatal, int& calls) {
    _fatal = fatal;
    _calls = &calls;
    // The move lasts one frame and the sequence loops, so this call comes round again and again
    // until the owner is gone.
    Sequence(this).Append(Move(node(), 0.02f).By(1)).Call([this] { Work(kTween); }).Loop();
    Play(this, Animate(0, 1, 10, [this](float) { Work(kTweenValue); }));
    EveryFrame(this, [this] { Work(kTimer); });
    Run(this, Outer());
    signal.Connect(this, [this] { Work(kSignal); });
    PostAgain();
  }

 private:
  void OnUpdate(float) override { Work(kUpdate); }
  Routine Outer() {
    // Too long for a string's inner buffer, so this and the copy passed on hold heap memory that
    // has to be released when the routines are cut off in the middle.
    const std::string local(100, 'x');
    while (true) co_await Inner(local);
  }
  Routine Inner(std::string) {
    co_await NextFrame();
    Work(kRoutine);
  }
  void PostAgain() {
    // Each posted call posts the next one, even after it has destroyed the owner, so there is
    // pending work at that moment too.
    Post(this, [this] {
      Work(kPost);
      PostAgain();
    });
  }
  void Work(Kind kind) {
    // The node may still be used on the next line, because it lives until the frame ends.
    if (kind == _fatal) node().parent()->Destroy();
    node().SetRotation(static_cast<float>(++*_calls));
  }

  Kind _fatal = kKinds;
  int* _calls = nullptr;
};

// The journal is held by reference and has to outlive the routine. The task is a copy, and it
// still receives the result given to the caller's one.
Routine Steps(std::vector<std::string>& journal, Task<int> task) {
  journal.push_back("begun");
  co_await Seconds(0.1);
  journal.push_back("waited");
  journal.push_back(std::to_string(co_await task));
}

Routine Throwing() {
  co_await NextFrame();
  throw std::runtime_error("from a routine");
}

// Passes the exception through a second routine, so it has to travel from the inner one to the
// outer one before it is reported.
Routine Awaiting() { co_await Throwing(); }

TEST_F(SceneTest, AComponentStartsOnceWhenFirstShownAndIsHiddenBeforeItIsDestroyed) {
  Node& parent = rig.root().AddChild("parent");
  parent.SetActive(false);
  // The parent is inactive, so no hook has run yet when the journal is set.
  parent.AddChild("child").AddComponent<Witness>().journal = &journal;
  rig.Frame();
  EXPECT_THAT(journal, IsEmpty());

  for (const bool active : {true, false, true}) {
    parent.SetActive(active);
    rig.Frame();
  }
  const Ref<Node> child = parent.Find("child");
  parent.Destroy();
  EXPECT_TRUE(child) << "destruction waits for the end of the frame";
  rig.Frame();
  EXPECT_FALSE(child);
  // A reference to a destroyed node turns false, and using it throws instead of reaching freed
  // memory.
  EXPECT_THROW(child->Path(), std::logic_error);
  EXPECT_THAT(journal, ElementsAre("show", "start", "hide", "show", "hide", "destroy"));
}

TEST_F(SceneTest, PendingWorkEndsWithItsOwnerWhicheverKindDestroysIt) {
  for (int fatal = 0; fatal < Busy::kKinds; ++fatal) {
    SCOPED_TRACE(fatal);
    Signal<> signal;
    int calls = 0;
    const Ref<Busy> busy = &rig.root().AddChild("parent").AddChild("child").AddComponent<Busy>();
    busy->Begin(signal, static_cast<Busy::Kind>(fatal), calls);
    // Fires the signal kind at once. The others get their turn in the two frames that follow, and
    // whichever is fatal must have removed the component by then.
    signal.Emit();
    rig.Frame(2);
    ASSERT_FALSE(busy);

    // Starts the count again, so a single call made after the destruction would show.
    calls = 0;
    signal.Emit();
    rig.Frame(5);
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(SceneTest, WhatIsOwnedWhileShownEndsAtHiding) {
  auto& component = rig.root().AddChild("node").AddComponent<Witness>();
  Signal<> signal;
  signal.Connect(component.whileShown(), Note("heard"));
  signal.Emit();
  // Hiding drops the connection for good. Showing the component again does not restore it, so the
  // second signal goes unheard.
  component.node().SetActive(false);
  component.node().SetActive(true);
  signal.Emit();
  EXPECT_THAT(journal, ElementsAre("heard"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndThenAcrossFrames) {
  const Task<int> task;
  const Activity activity = ::Run(&app(), Steps(journal, task));
  // Four frames make 0.08 seconds, short of the 0.1 that the routine waits for. The fifth
  // completes it.
  rig.Frame(4);
  EXPECT_THAT(journal, ElementsAre("begun"));
  rig.Frame();
  EXPECT_THAT(journal, ElementsAre("begun", "waited"));
  task.Finish(7);
  rig.Frame();
  EXPECT_EQ(journal.back(), "7");
  EXPECT_FALSE(activity.running());
}

TEST_F(SceneTest, AnExceptionCostsOnlyItsOwnCallback) {
  rig.TolerateFaults();
  ::Run(&app(), Awaiting());
  After(&app(), 0, [] { throw std::runtime_error("from a timer"); });
  // Due at the same time as the timer that throws, and must still run. The sequence likewise has
  // to go on to its next step after the failed call.
  After(&app(), 0, Note("timer"));
  Sequence(&app()).Call([] { throw std::runtime_error("from a tween"); }).Then(Note("tween"));
  rig.Frame();
  EXPECT_THAT(journal, ElementsAre("timer", "tween"));
  EXPECT_THAT(rig.Errors(), ElementsAre(HasSubstr("a routine"), HasSubstr("a timer"), HasSubstr("a tween")));
}

TEST_F(SceneTest, ANodeKeepsItsPlaceOnScreenUnderAnotherParent) {
  Node& turned = AddBox(rig.root(), "turned", {100, 50}, 300);
  turned.SetScale(2);
  turned.SetRotation(90);
  Node& node = turned.AddChild("node");
  node.SetPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 0}, .position = {0, 30}, .sizeDelta = {-100, 40}});
  const Rect before = node.WorldBounds();
  // The node's centre is 120 below the parent's. Doubled and turned by 90 degrees, that becomes
  // 240 to the right, hence 100 + 240 = 340 at an unchanged height of 50.
  EXPECT_THAT(before.center(), IsNear(340, 50));

  node.SetParent(rig.root());
  EXPECT_THAT(node.WorldBounds().min, IsNear(before.min.x, before.min.y));
  EXPECT_THAT(node.WorldBounds().max, IsNear(before.max.x, before.max.y));
}

TEST_F(SceneTest, OnlyAChangeThatShowsAsksForDrawing) {
  Node& shown = AddBox(rig.root(), "shown");
  Node& hidden = AddBox(rig.root(), "hidden");
  hidden.SetActive(false);
  // Clears what building the scene left to draw. After it a tween on a hidden node and setting a
  // scale to the value it already has must not ask for more.
  app().Draw();
  Play(&hidden, Move(hidden, 1).By(100));
  shown.SetScale(1);
  rig.Frame();
  EXPECT_FALSE(app().NeedsDraw());
  shown.GetComponent<Image>()->SetAlpha(0.5f);
  EXPECT_TRUE(app().NeedsDraw());
}

using TweenTest = EngineTest;

TEST_F(TweenTest, ASequenceReadsStartsLateCarriesTimeOverAndEndsExactly) {
  Node& node = rig.root().AddChild("node");
  Sequence(&node)
      .Append(MoveX(node, 0.03f).By(10).Eased(Ease::Linear))
      .Call(Note("between"))
      .Append(MoveX(node, 0.1f).To(0.1f).Eased(Ease::Linear))
      .Join(MoveY(node, 0.01f).To(5))
      .Then(Note("done"));
  // Set after the sequence was built, yet the first move starts from here and ends at 100.1. Two
  // frames make 0.04 seconds, so 0.01 is carried into the second move, a tenth of its way.
  node.SetAnchoredPosition({90.1f, 0});
  rig.Frame(2);
  EXPECT_THAT(node.anchoredPosition(), IsNear(90.1f, 5)) << "a tenth of the way back from 100.1";
  EXPECT_THAT(journal, ElementsAre("between"));
  rig.Frame(5);
  EXPECT_EQ(node.anchoredPosition().x, 0.1f);
  EXPECT_THAT(journal, ElementsAre("between", "done"));
}

TEST_F(TweenTest, ALoopStartsOverFromTheSameValuesAndRewindsToThem) {
  Node& node = rig.root().AddChild("node");
  Sequence loop = Sequence(&node).Wait(0.1f).Append(MoveX(node, 0.1f).By(10).Eased(Ease::Linear)).Loop();
  // A pass takes 0.2 seconds, or ten frames. After 32 frames the fourth pass is still waiting at
  // 0, and six more bring it 0.06 seconds into the move, at 6.
  rig.Frame(32);
  EXPECT_THAT(node.anchoredPosition(), IsNear(0, 0));
  rig.Frame(6);
  EXPECT_THAT(node.anchoredPosition(), IsNear(6, 0));
  // Rewinding also stops the loop: had it gone on, eight frames would have brought it to 6 again.
  loop.Rewind();
  rig.Frame(8);
  EXPECT_THAT(node.anchoredPosition(), IsNear(0, 0));
}

TEST_F(TweenTest, AMoveInTheWorldGoesStraightThereUnderTurnedParentsAndAcrossAChangeOfParent) {
  Node& turned = AddBox(rig.root(), "turned", {100, 50}, 300);
  turned.SetScale({2, 0.5f});
  turned.SetRotation(30);
  Node& inner = turned.AddChild("inner");
  inner.SetPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .pivot = {0, 1}, .position = {7, -3}});
  inner.SetRotation(-75);
  Node& other = AddBox(rig.root(), "other", {-40, 80}, 120);
  other.SetScale(3);
  Node& node = inner.AddChild("node");
  node.SetPlacement({.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {0.2f, 0.9f}, .position = {5, 6}});

  const Vec2 start = node.worldPosition(), end{-210, 130};
  Play(&node, MoveWorld(node, 0.1f).To(end).Eased(Ease::Linear));
  rig.Frame(2);
  const Vec2 twoFifths = start + (end - start) * 0.4f;
  EXPECT_THAT(node.worldPosition(), IsNear(twoFifths.x, twoFifths.y));
  // The new parent has another scale and rotation. The path is kept in world units, so the next
  // frame must still land on the same straight line.
  node.SetParent(other);
  rig.Frame();
  const Vec2 threeFifths = start + (end - start) * 0.6f;
  EXPECT_THAT(node.worldPosition(), IsNear(threeFifths.x, threeFifths.y));
  rig.Frame(3);
  EXPECT_THAT(node.worldPosition(), IsNear(end.x, end.y));
}

TEST_F(TweenTest, CompletingMakesTheCallsAndKillingDoesNot) {
  Node& node = rig.root().AddChild("node");
  // Runs from 3 to the scale the node has, 1. Completing jumps to that end and makes the call
  // without a frame.
  Play(&node, Scale(node, 1).From(3)).Then(Note("completed")).Complete();
  EXPECT_EQ(node.scale(), Vec2(1));
  Play(&node, Scale(node, 0.1f).To(2)).Then(Note("killed")).Kill();
  // Waits well past the tween's 0.1 seconds, so a killed one that still ran would change the scale
  // or make its call.
  rig.Wait(1);
  EXPECT_EQ(node.scale(), Vec2(1));
  EXPECT_THAT(journal, ElementsAre("completed"));
}

TEST(EaseTest, NoEaseJumps) {
  for (const auto& [name, ease] : EnumTable(Ease{})) {
    for (int i = 0; i < 1000; ++i) {
      // A step of a thousandth may change the value by at most 0.02, which allows steep curves but
      // no breaks between their pieces.
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.02f)
          << name << " at " << i;
    }
  }
}

TEST(DateTimeTest, ReadsBackWhatItWritesAndNothingElse) {
  const auto moment = DateTime::Parse("2032-02-29 23:59:58.007");
  ASSERT_TRUE(moment);
  // The year 2032 has a 29 February, so two seconds lead into March and keep the milliseconds.
  // Going back one second from midnight gives the 28th.
  EXPECT_EQ(moment->AddSeconds(2).ToString(), "2032-03-01 00:00:00.007");
  EXPECT_EQ(moment->Date().AddSeconds(-1).ToDateDigits(), "20320228");
  for (const char* text :
       {"", "-1", "2031-02-29 23:59:58.007", "2032-02-29 24:59:58.007", "29/02/2032 23:59:58.007"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
