/*
 * Sends touches and wheel turns to boxes on the root and reads from the journal which buttons were
 * clicked. AddButton makes a click write the button's name, so the order of entries is the order
 * of clicks.
 */
#include "platform/EngineTest.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputTest : public EngineTest {
 protected:
  Node& AddButton(Node& parent, const std::string& name, Vec2 position = Vec2(0)) {
    Node& node = AddBox(parent, name, position);
    node.AddComponent<Button>().onClick.Connect(&node, Note(name));
    return node;
  }

  /// A 300-unit window on a column of ten buttons.
  ScrollView& AddList() {
    Node& window = AddBox(rig.root(), "window", Vec2(0), 300);
    window.AddComponent<Mask>();
    Node& content = window.AddChild("content");
    content.AddComponent<Stack>().fit = true;
    for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i));
    auto& view = window.AddComponent<ScrollView>();
    view.content = &content;
    // The stack sizes the content only when it is laid out. The position is a share of the
    // overhang, 1000 - 300 = 700 units, so it is set after this frame.
    rig.Frame();
    view.SetNormalizedPosition({0, 1});
    return view;
  }
};

TEST_F(InputTest, GroupsLetTouchesThroughOrSwallowThem) {
  AddButton(rig.root(), "back");
  auto& group = AddButton(rig.root(), "front").AddComponent<CanvasGroup>();
  // The three taps hit the front button, are swallowed by it, and pass through it to the back one.
  rig.Tap(Vec2(0));
  group.interactable = false;
  rig.Tap(Vec2(0));
  group.blocksRaycasts = false;
  rig.Tap(Vec2(0));
  EXPECT_THAT(journal, ElementsAre("front", "back"));
}

TEST_F(InputTest, AClickNeedsOneFingerThatLiftsWhereItCanStillReachTheButton) {
  AddButton(rig.root(), "left", {-100, 0});
  AddButton(rig.root(), "right", {100, 0});
  rig.Drag({-100, 0}, {100, 0});

  // The second finger lifts over the other button while the first is still down, which spoils the
  // click for both.
  rig.Press({-100, 0});
  rig.Press({100, 0}, 1);
  rig.Release({100, 0}, 1);
  rig.Release({-100, 0});

  rig.Press({-100, 0});
  AddBox(rig.root(), "cover", {-100, 0});
  rig.Release({-100, 0});
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeen) {
  AddButton(rig.root(), "button");
  int presses = 0;
  EveryFrame(&app(), [&] { presses += app().input().pressed(); });
  using enum InputEvent::Kind;
  // All four events wait in the queue before a frame runs. Merging them into one state per frame
  // would lose a press.
  for (const auto kind : {Down, Up, Down, Up}) app().input().Queue({kind});
  rig.Frame(5);
  EXPECT_EQ(presses, 2);
  EXPECT_THAT(journal, ElementsAre("button", "button"));
}

TEST_F(InputTest, AListFollowsTheFingerWithoutClickingAndStopsAtItsEnds) {
  const ScrollView& view = AddList();
  rig.Tap(Vec2(0, -200));
  // The window spans -150 to 150, so the tap before this fell on a masked button. Dragging by 200
  // moves the list two buttons on, which puts "2" at height 100.
  rig.Drag({0, -100}, {0, 100});
  EXPECT_THAT(journal, IsEmpty()) << "neither a masked button nor a dragged one";
  rig.Tap(Vec2(0, 100));
  EXPECT_THAT(journal, ElementsAre("2"));

  rig.Wheel(Vec2(0), -50);
  EXPECT_NEAR(view.normalizedPosition().y, 0, 0.001);
  // Destroyed children keep their index until the frame ends, so counting upwards skips none. The
  // two left are 200 high in a window of 300.
  for (int i = 2; i < 10; ++i) view.content->child(i).Destroy();
  rig.Frame();
  EXPECT_NEAR(view.content->WorldBounds().max.y, 150, 0.01) << "a short list rests at the top";
}

}  // namespace
