/*
 * Changes a panel step by step and checks that laying out only what changed gives the same result
 * as laying out everything. The fixture nests a stacked column in a scrolled viewport beside a
 * grid, with rows from a template whose height follows their wrapped text. In each frame the rig
 * compares both ways of layout and throws where they differ. Separate tests show that this check
 * does catch a difference, and count which nodes a change reaches.
 */
#include "platform/EngineTest.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace {

/// A line of text that is as high as its wrapped words, as wide as what holds it.
const ZipEntries kRows = {{"Row.json", R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "size": [0, 40],
                    "components": [{"type": "Label", "fit": "Height", "fontSize": 30}]})"}};

/// Counts its node's layouts.
class Counter final : public Component {
 public:
  int layouts = 0;
  void OnLayout() override { ++layouts; }
};

Node& Stretched(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  // Anchored to both corners with no extra size, the node is as large as its parent and follows it
  // when it is resized.
  node.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .sizeDelta = Vec2(0)});
  return node;
}

/// A panel with a scrolled list of wrapped lines stacked in a column, and a grid beside it. Every frame of
/// the rig lays out what changed and checks it against laying out everything.
class LayoutTest : public EngineTest {
 protected:
  LayoutTest() : EngineTest(kRows) {
    panel = &Stretched(rig.root(), "panel");
    Node& viewport = Stretched(*panel, "viewport");
    viewport.SetSizeDelta({0, -400});
    content = &Stretched(viewport, "content");
    // Anchor and pivot lie on the top edge, so the content grows downwards as rows are added and
    // its first row stays in place.
    content->SetPlacement(
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    column = &content->AddComponent<Stack>();
    // Fields of the stack and the grid are filled in before the first frame, because later changes
    // to them are not noticed.
    column->fit = true;
    column->spacing = 10;
    scroll = &viewport.AddComponent<ScrollView>();
    scroll->content = content;
    for (const char* text : {"The lamp was still warm.", "Nobody had heard the door.",
                             "A glove lay by the window, a left one, wet through."})
      AddRow(text);
    grid = &panel->AddChild("grid").AddComponent<Grid>();
    // Stands at the bottom centre with a height of 0. Fitting gives it the height of its rows.
    grid->node().SetPlacement({.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .sizeDelta = {600, 0}});
    grid->fit = true;
    grid->cellSize = {120, 80};
    grid->columns = 3;
    for (int i = 0; i < 4; ++i) AddBox(grid->node(), fmt::format("cell{}", i));
    rig.Frame();
  }

  Label& AddRow(const std::string& text) {
    Label& row = app().assets().Load<Template>("Row")->Instantiate<Label>(*content);
    row.SetText(text);
    return row;
  }

  // The index counts hidden and ignored rows too, and the child must have a label.
  Label& Row(int index) const { return *content->child(index).GetComponent<Label>(); }

  /// Where the column puts its rows, top to bottom, as laying out everything would.
  float ColumnLength() const {
    float length = 0;
    int shown = 0;
    for (int i = 0; i < content->childCount(); ++i) {
      const Node& row = content->child(i);
      if (!row.active() || row.GetComponent<IgnoreLayout>()) continue;
      // Spacing comes before each shown row but the first. Two rows of 40 with a spacing of 10
      // make 90, and a hidden row between them adds neither height nor spacing.
      length += row.size().y + (shown++ ? column->spacing : 0);
    }
    return length;
  }

  Node* panel;
  Node* content;
  Stack* column;
  Grid* grid;
  ScrollView* scroll;
};

TEST_F(LayoutTest, WhatChangesIsLaidOutAsLayingOutEverythingWould) {
  // The steps build on each other, so their order matters: an index refers to the children as
  // earlier steps left them. After the last line has gone first, child 1 is the line about the
  // lamp, and that one is destroyed.
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"the panel narrows, so the lines wrap",
       [this] {
         panel->SetSizeDelta({-420, 0});
       }},
      {"a line grows", [this] { Row(0).SetText("The lamp was still warm, and its wick was trimmed."); }},
      {"a line is hidden", [this] { content->child(1).SetActive(false); }},
      {"it is shown again", [this] { content->child(1).SetActive(true); }},
      {"a line keeps out of the column", [this] { content->child(0).AddComponent<IgnoreLayout>(); }},
      {"it takes its place again", [this] { content->child(0).GetComponent<IgnoreLayout>()->Destroy(); }},
      {"the last line goes first", [this] { content->child(2).MoveToBack(); }},
      {"a line is added", [this] { AddRow("Someone had wound the clock."); }},
      {"a line is destroyed", [this] { content->child(1).Destroy(); }},
      {"the list is pulled past its end",
       [this] {
         content->SetAnchoredPosition({0, 5000});
       }},
      {"a line moves into the grid", [this] { content->child(0).SetParent(grid->node()); }},
      {"a cell is hidden", [this] { grid->node().child(0).SetActive(false); }},
      {"the language changes the letters", [] { app().localization().SetLanguage("ChineseSimplified"); }},
      {"the panel widens again",
       [this] {
         panel->SetSizeDelta({0, 0});
       }},
      {"the viewport is given a new parent", [this] { scroll->node().SetParent(grid->node()); }},
  };
  // At the end the grid holds four boxes, one row and the viewport. With one box hidden, five
  // cells are laid out in rows of three and two.
  for (const auto& [change, make] : kChanges) {
    make();
    // A difference found by the rig's check arrives as an exception, and going on would blame the
    // later steps for it.
    ASSERT_NO_THROW(rig.Frame()) << change;
    EXPECT_NEAR(content->size().y, ColumnLength(), 0.01f) << change;
  }
  // The cells left in the grid fill two rows of three.
  EXPECT_NEAR(grid->node().size().y, 2 * grid->cellSize.y, 0.01f);
}

TEST_F(LayoutTest, TheCheckFindsAChangeThatNobodyNoted) {
  // Fields of a stack are set once, before it is first laid out; a change later goes unseen by design.
  column->spacing = 40;
  // The column keeps its spacing of 10 while the full layout uses 40, so the check finds rows in
  // different places.
  EXPECT_THROW(rig.Frame(), RigFailure);
}

TEST_F(LayoutTest, OnlyWhatAChangeReachesIsLaidOutAgain) {
  // The check lays everything out.
  app().scene().checksLayout = false;
  // One node stretches with the panel and holds a box of fixed size and a stretched one. The last
  // box stands outside the panel, so changes in there must not touch it.
  Counter& wide = Stretched(*panel, "wide").AddComponent<Counter>();
  Counter& fixed = AddBox(wide.node(), "fixed").AddComponent<Counter>();
  Counter& stretched = Stretched(wide.node(), "stretched").AddComponent<Counter>();
  Counter& elsewhere = AddBox(rig.root(), "elsewhere").AddComponent<Counter>();
  rig.Frame();
  // Reads the counters anew at each call, in the order in which the expected lists name them.
  const auto counts = [&] {
    return std::vector{wide.layouts, fixed.layouts, stretched.layouts, elsewhere.layouts};
  };
  ASSERT_EQ(counts(), std::vector({1, 1, 1, 1}));

  rig.Frame();
  EXPECT_EQ(counts(), std::vector({1, 1, 1, 1})) << "a still frame lays nothing out";
  // The parent is laid out again because it places the box. The stretched sibling keeps its size
  // and is left alone.
  fixed.node().SetAnchoredPosition({30, 0});
  rig.Frame();
  EXPECT_EQ(counts(), std::vector({2, 2, 1, 1})) << "a move reaches the node and what places it";
  // Narrowing the panel resizes the wide node and its stretched child. The fixed box stays 100
  // units wide, so its count remains 2.
  panel->SetSizeDelta({-100, 0});
  rig.Frame();
  EXPECT_EQ(counts(), std::vector({3, 2, 2, 1})) << "a new size reaches what stretches with it";
  // A change of alpha counts as a change of its own node as well, and reaches nothing else.
  elsewhere.node().GetComponent<Image>()->SetAlpha(0.5f);
  rig.Frame();
  EXPECT_EQ(counts(), std::vector({3, 2, 2, 2}));
}

}  // namespace
