/*
 * Tests the two halves of drawing a still picture cheaply. The first feeds hand-made draw lists to
 * a compositor, frame after frame, and compares the steps it plans, written as words. The
 * compositor remembers earlier frames by the keys of the parts, so both the number of frames and
 * the choice of keys decide the outcome. The second half paints real scenes: it checks that a
 * subtree's key follows what its pixels depend on, and that a picture partly copied from the last
 * frame equals one painted anew.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "EngineTest.h"
#include "platform/device/Compositor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "rig/DrawLists.h"

namespace {

using Kind = Compositor::Step::Kind;

constexpr Rect kCanvas{{-360, -640}, {360, 640}};

/// A picture of subtrees side by side under one top node, each a few triangles.
struct Subtree {
  // Stands for the subtree's look: the same key in the next frame says that nothing in it has
  // changed.
  std::uint64_t key;
  Rect bounds;
  /// Each as often as it is drawn over.
  float area;
  // Two triangles are one quad and take six indices; an odd count is rounded down to whole quads.
  int triangles = 2;
};

DrawList Picture(std::uint64_t topKey, const std::vector<Subtree>& subtrees,
                 std::vector<DrawList::Cover> covers = {}) {
  DrawList list;
  // The top part has no triangles of its own, so its children begin where it begins. The fourth
  // number is the index just past its last descendant: with three subtrees, parts 1 to 3, it is 4.
  // Its end is filled in below, once the indices are counted.
  list.parts.push_back({0, 0, 0, static_cast<int>(subtrees.size()) + 1, topKey, {}, {}, 0});
  for (const Subtree& subtree : subtrees) {
    const int first = static_cast<int>(list.indices.size());
    const Rect& r = subtree.bounds;
    for (int quad = 0; quad < subtree.triangles / 2; ++quad) {
      // A quad adds four vertices and six indices. Subtrees of the default size therefore take up
      // 0-6, 6-12, 12-18 and so on, which are the ranges the expected plans name.
      const int corner = static_cast<int>(list.vertices.size());
      for (const Vec2 at : {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)})
        list.vertices.push_back({at, 255, 255, 255, 255, {0, 0}});
      list.indices.insert(list.indices.end(),
                          {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    // A subtree here is a single part without children, so its own triangles and the whole of it
    // end at the same index, and the part after it is the next in the list.
    const int end = static_cast<int>(list.indices.size());
    list.parts.push_back({first, end, end, static_cast<int>(list.parts.size()) + 1, subtree.key,
                          subtree.bounds, subtree.bounds, subtree.area});
  }
  list.parts[0].endIndex = static_cast<int>(list.indices.size());
  list.covers = std::move(covers);
  return list;
}

/// The plan as words: "draw 0-6", "make 7", "end 7", "show 7", "opaque 6-12".
std::vector<std::string> Words(const Compositor::Plan& plan) {
  std::vector<std::string> words;
  for (const Compositor::Step& step : plan.steps) {
    switch (step.kind) {
      case Kind::Draw:
        words.push_back(fmt::format("draw {}-{}", step.firstIndex, step.endIndex));
        break;
      case Kind::DrawOpaque:
        words.push_back(fmt::format("opaque {}-{}", step.firstIndex, step.endIndex));
        break;
      // Layer steps are written without a number, so the tests compare their kind and order; which
      // layer is meant follows from the draw ranges around them.
      case Kind::BeginLayer:
        words.push_back("make");
        break;
      case Kind::EndLayer:
        words.push_back("end");
        break;
      case Kind::ShowLayer:
        words.push_back("show");
        break;
    }
  }
  return words;
}

// With this test no cover hides anything, so the plans depend on stillness alone.
const Compositor::OpacityTest kNoneOpaque = [](const Texture*) { return false; };

/// Three panels over each other, each over the whole canvas, at half opacity.
const Rect kWhole = kCanvas;
// 921,600 units: what a panel over the whole canvas shades once.
const float kCanvasArea = 720 * 1280;

TEST(CompositorTest, ARunThatStandsStillIsDrawnOnceAndShownUntilItChanges) {
  Compositor compositor(kCanvas);
  std::vector<Subtree> panels{{1, kWhole, kCanvasArea}, {2, kWhole, kCanvasArea}, {3, kWhole, kCanvasArea}};
  // A text that changes every frame, over the panels.
  const auto frame = [&](std::uint64_t text) {
    std::vector<Subtree> subtrees = panels;
    subtrees.push_back({100 + text, {{0, 0}, {10, 10}}, 100});
    // The top part contains the text, so its key has to change along with it; a constant one would
    // claim that the whole picture stands still.
    return Words(compositor.Compose(Picture(1000 + text, subtrees), kNoneOpaque));
  };
  // Still for a few frames, then seen as a run twice: made into a layer on the next.
  for (std::uint64_t i = 0; i < 4; ++i) EXPECT_THAT(frame(i), testing::ElementsAre("draw 0-24")) << i;
  // In the fifth frame the panels' 18 indices are drawn into the layer, which is shown at once.
  // The text comes after it because it lies above the panels.
  EXPECT_THAT(frame(4), testing::ElementsAre("make", "draw 0-18", "end", "show", "draw 18-24"));
  EXPECT_EQ(compositor.layerCount(), 1u);
  for (std::uint64_t i = 5; i < 8; ++i)
    EXPECT_THAT(frame(i), testing::ElementsAre("show", "draw 18-24")) << i;

  // The middle panel changes, as when its texture's revision or its alpha does: the layer is of no use, and
  // goes once it has long been idle.
  panels[1].key = 20;
  std::size_t dropped = 0;
  // Now the middle key is new in each frame, which breaks the run into single panels. Showing a
  // layer of one full-canvas panel shades as much as drawing it, so everything is drawn directly.
  // The 71 frames have to outlast the idle limit.
  for (std::uint64_t i = 9; i < 80; ++i) {
    const Compositor::Plan& plan = compositor.Compose(
        Picture(1000 + i,
                {panels[0], {20 + i, kWhole, kCanvasArea}, panels[2], {100 + i, {{0, 0}, {10, 10}}, 100}}),
        kNoneOpaque);
    ASSERT_THAT(Words(plan), testing::ElementsAre("draw 0-24")) << i;
    dropped += plan.dropped.size();
  }
  // The sum shows that the layer is reported as dropped once, not again in later frames.
  EXPECT_EQ(dropped, 1u);
  EXPECT_EQ(compositor.layerCount(), 0u);
}

TEST(CompositorTest, ALayerIsReusedWhereItsRunIsFollowedByMoreThatStandsStill) {
  Compositor compositor(kCanvas);
  const std::vector<Subtree> panels{{1, kWhole, kCanvasArea}, {2, kWhole, kCanvasArea}};
  const Subtree text{50, {{0, 0}, {10, 10}}, 100};
  // Six frames are enough: four of plain drawing, one that makes the layer and one that shows it.
  // The third subtree has a new key each time, so the run ends at index 12.
  for (std::uint64_t i = 0; i < 6; ++i)
    compositor.Compose(Picture(1000 + i, {panels[0], panels[1], {60 + i, {}, 0}}), kNoneOpaque);
  ASSERT_EQ(compositor.layerCount(), 1u);
  // The text after the panels rests for a while: the layer of the panels serves on, the text is drawn.
  for (std::uint64_t i = 0; i < 8; ++i) {
    // The still run is now longer than the layer by the text. Making a new layer would add a
    // "make" here and save next to nothing, as the text covers 100 units.
    EXPECT_THAT(Words(compositor.Compose(Picture(2000 + i, {panels[0], panels[1], text}), kNoneOpaque)),
                testing::ElementsAre("show", "draw 12-18"))
        << i;
  }
}

TEST(CompositorTest, ARunBeforeALayerBecomesALayerOfItsOwn) {
  Compositor compositor(kCanvas);
  const std::vector<Subtree> below{{1, kWhole, kCanvasArea}, {2, kWhole, kCanvasArea}};
  const std::vector<Subtree> above{{3, kWhole, kCanvasArea}, {4, kWhole, kCanvasArea}};
  for (std::uint64_t i = 0; i < 6; ++i)
    compositor.Compose(Picture(1000 + i, {above[0], above[1], {60 + i, {}, 0}}), kNoneOpaque);
  ASSERT_EQ(compositor.layerCount(), 1u);
  // Two panels open under the layered ones and come to rest: their run is made a layer in the very frame
  // that shows the older layer after it.
  std::vector<std::string> plan;
  for (std::uint64_t i = 0; i < 8; ++i) {
    // Each round overwrites the plan, so what is checked is the eighth frame, when the new layer
    // has been made and settled.
    plan = Words(compositor.Compose(
        Picture(2000 + i, {below[0], below[1], above[0], above[1], {70 + i, {}, 0}}), kNoneOpaque));
  }
  // The lower panels are at 0-12 and the upper at 12-24, so the new layer is shown first. There
  // are two layers, not one for all four panels: the older one is kept instead of being absorbed.
  EXPECT_THAT(plan, testing::ElementsAre("show", "show", "draw 24-30"));
  EXPECT_EQ(compositor.layerCount(), 2u);
}

TEST(CompositorTest, WhatANodeDrawsItselfStandsStillWhileWhatIsBelowItMoves) {
  Compositor compositor(kCanvas);
  std::vector<std::string> plan;
  for (std::uint64_t i = 0; i < 8; ++i) {
    // A panel, then a second one whose own quad rests while a text on it changes, then a third.
    DrawList list = Picture(1000 + i, {{1, kWhole, kCanvasArea},
                                       {2, kWhole, kCanvasArea},
                                       {100 + i, {{0, 0}, {10, 10}}, 100},
                                       {3, kWhole, kCanvasArea}});
    DrawList::Part& second = list.parts[2];
    // Rewrites the second panel as the parent of the text. Its own quad is at 6-12, its subtree
    // now runs to 18, and 4 is the part after the text. The subtree's key, 500 + i, changes with
    // the text, whereas the 2 near the end, the key of its own quad, stays. The two areas differ
    // in the same way: with the text's 100 units and without.
    second = {second.firstIndex,
              second.endIndex,
              list.parts[3].endIndex,
              4,
              500 + i,
              kWhole,
              kWhole,
              kCanvasArea + 100,
              nullptr,
              2,
              kCanvasArea};
    plan = Words(compositor.Compose(list, kNoneOpaque));
  }
  // The layer holds indices 0-12, the first panel and the second one's own quad. The text and the
  // third panel lie above it and are drawn, although the third stands still too: alone it gains
  // nothing from a layer.
  EXPECT_THAT(plan, testing::ElementsAre("show", "draw 12-24"));
  EXPECT_EQ(compositor.layerCount(), 1u);
}

TEST(CompositorTest, AStillRunPartlyUnderALaterOpaqueQuadIsShownAroundIt) {
  Compositor compositor(kCanvas);
  const Rect lower{{-360, -640}, {360, 0}};
  const Compositor::OpacityTest opaque = [](const Texture*) { return true; };
  std::vector<Compositor::Step> steps;
  for (std::uint64_t i = 0; i < 8; ++i) {
    // Two still panels, then an opaque quad over the lower half that changes every frame.
    const Compositor::Plan& plan = compositor.Compose(
        Picture(1000 + i,
                {{1, kWhole, kCanvasArea}, {2, kWhole, kCanvasArea}, {100 + i, lower, kCanvasArea / 2}},
                {{lower, nullptr, 12}}),
        opaque);
    // Copies the steps out of the loop, so the last frame's can be checked after it.
    steps = plan.steps;
  }
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, Kind::ShowLayer);
  // The layer holds both panels whole; it is the showing that leaves out the lower half, since the
  // opaque quad at index 12 will overwrite those pixels anyway.
  EXPECT_EQ(steps[0].hole, lower);
  EXPECT_EQ(steps[1].kind, Kind::DrawOpaque);
}

TEST(CompositorTest, OnlyRunsThatShadeWellOverTheirAreaAreLayered) {
  Compositor compositor(kCanvas);
  // Two small pictures far apart: a layer over both would shade more than they do.
  const std::vector<Subtree> apart{{1, {{-360, 600}, {-300, 640}}, 2400},
                                   {2, {{300, -640}, {360, -600}}, 2400}};
  // Ten frames are twice what the first test needs to get a layer, so stillness is not what is
  // lacking.
  for (std::uint64_t i = 0; i < 10; ++i) {
    EXPECT_THAT(Words(compositor.Compose(Picture(1000 + i, apart), kNoneOpaque)),
                testing::ElementsAre("draw 0-12"));
  }
  EXPECT_EQ(compositor.layerCount(), 0u);
}

TEST(CompositorTest, WhatAnOpaqueQuadHidesIsLeftOut) {
  // The cover used below ends at y = 300. The first subtree lies wholly beneath it and can go, but
  // the second reaches up to 350 and still shows. The fourth lies inside the cover as well, yet it
  // is drawn later, on top of the quad, and so has to stay.
  const std::vector<Subtree> subtrees{{1, {{-100, -100}, {100, 100}}, 40000},
                                      {2, {{200, 250}, {300, 350}}, 10000},
                                      {3, kWhole, kCanvasArea},
                                      {4, {{-10, -10}, {10, 10}}, 400}};
  // The third subtree is a quad over the whole canvas, at indices 12 to 18.
  const std::vector<DrawList::Cover> covers{{{{-360, -640}, {360, 300}}, nullptr, 12}};
  struct Case {
    const char* what;
    Compositor::OpacityTest opaque;
    std::vector<std::string> plan;
  };
  const Case cases[] = {
      {"opaque: the first is hidden, the second shows above it",
       [](const Texture*) { return true; },
       {"draw 6-12", "opaque 12-18", "draw 18-24"}},
      {"not opaque: all is drawn", kNoneOpaque, {"draw 0-24"}},
  };
  for (const Case& test : cases) {
    // A new compositor for each case: one that had seen this picture before might plan layers.
    Compositor compositor(kCanvas);
    EXPECT_THAT(Words(compositor.Compose(Picture(0, subtrees, covers), test.opaque)),
                testing::ElementsAreArray(test.plan))
        << test.what;
  }
}

TEST(CompositorTest, ForgettingDropsEveryLayer) {
  Compositor compositor(kCanvas);
  const std::vector<Subtree> panels{{1, kWhole, kCanvasArea}, {2, kWhole, kCanvasArea}};
  for (std::uint64_t i = 0; i < 6; ++i)
    compositor.Compose(Picture(1000 + i, {panels[0], panels[1], {60 + i, {}, 0}}), kNoneOpaque);
  ASSERT_EQ(compositor.layerCount(), 1u);
  compositor.Forget();
  const Compositor::Plan& plan =
      compositor.Compose(Picture(1007, {panels[0], panels[1], {67, {}, 0}}), kNoneOpaque);
  // Forgetting reports nothing itself; the layer turns up as dropped in the plan of the next
  // frame.
  EXPECT_EQ(plan.dropped.size(), 1u);
  // The panels still have keys 1 and 2, but their history is gone too, so they are drawn directly
  // and have to prove their stillness afresh.
  EXPECT_THAT(Words(plan), testing::ElementsAre("draw 0-18"));
}

// Has no pixels to offer; raising the revision by hand is enough to claim that they changed.
struct CountedTexture final : Texture {
  std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }
  int Revision() const override { return revision; }
  int revision = 0;
};

/// Draws a texture over its node.
struct TexturePainting final : Component {
  void OnPaint(Painter& painter) override {
    painter.Draw(texture, Painter::MakeQuad(painter.rect(), {{0, 0}, {1, 1}}, {}));
  }
  // Not owned; the fixtures set it as soon as the component is added, before the first frame is
  // painted.
  const Texture* texture = nullptr;
};

class PainterKeyTest : public EngineTest {
 protected:
  PainterKeyTest() {
    Node& panel = AddBox(app().scene().root(), "panel", Vec2(0), 300);
    panel.GetComponent<Image>()->SetSolid(true);
    Node& box = AddBox(panel, "box", Vec2(50), 100);
    box.GetComponent<Image>()->SetSolid(true);
    image = box.GetComponent<Image>();
    group = &panel.AddComponent<CanvasGroup>();
    AddBox(panel, "picture", Vec2(-50), 50).AddComponent<TexturePainting>().texture = &texture;
  }

  /// The key of the panel's subtree.
  std::uint64_t Key() {
    rig.Frame();
    const DrawList& list = app().Draw();
    // The panel is found by its shape: 18 indices in all, for its own quad, the box and the
    // picture, of which the first 6 are its own. Another quad anywhere in the panel would change
    // these numbers.
    const auto panel = std::ranges::find_if(list.parts, [](const DrawList::Part& part) {
      return part.endIndex - part.firstIndex == 18 && part.childIndex - part.firstIndex == 6;
    });
    EXPECT_NE(panel, list.parts.end());
    // The missing panel is already recorded as a failure; 0 just avoids reading past the end of
    // the parts.
    return panel == list.parts.end() ? 0 : panel->key;
  }

  CountedTexture texture;
  Ref<Image> image;
  CanvasGroup* group;
};

TEST_F(PainterKeyTest, TheKeyOfASubtreeChangesWithWhatItsPixelsDependOn) {
  const std::uint64_t still = Key();
  // A new frame in which nothing happened must not change the key, or nothing would ever count as
  // still.
  EXPECT_EQ(Key(), still);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a child's colour",
       [&] {
         image->SetColor({1, 0, 0, 1});
       }},
      {"a child's place",
       [&] { image->node().SetPlacement({.position = Vec2(60), .sizeDelta = Vec2(100)}); }},
      {"the group's alpha", [&] { group->SetAlpha(0.5f); }},
      {"a texture's revision", [&] { ++texture.revision; }},
  };
  // The changes add up, so each key is compared with the one just before it and not with the
  // first. Asking again a frame later shows that the key settles instead of changing on and on.
  std::uint64_t last = still;
  for (const auto& [what, change] : changes) {
    change();
    const std::uint64_t key = Key();
    EXPECT_NE(key, last) << what;
    EXPECT_EQ(Key(), key) << what << ", a frame later";
    last = key;
  }
}

/// Counts its node's paintings.
struct PaintCount final : Component {
  // Draws nothing, so counting leaves the picture as it is.
  void OnPaint(Painter&) override { ++count; }
  int count = 0;
};

/// A scene of panels, pictures, a mask, a group and text, painted frame after frame as the game paints it and
/// held against a picture painted anew.
class PainterMemoryTest : public EngineTest {
 protected:
  PainterMemoryTest() {
    Node& root = app().scene().root();
    for (int i = 0; i < 3; ++i) {
      Node& panel = AddBox(root, fmt::format("panel{}", i), Vec2(-150 + 150.0f * i, 0), 140);
      panel.GetComponent<Image>()->SetSolid(true);
      panels.push_back(&panel);
      for (int j = 0; j < 3; ++j) {
        Node& box = AddBox(panel, fmt::format("box{}", j), Vec2(-40 + 40.0f * j, 30), 30);
        box.GetComponent<Image>()->SetSolid(true);
        box.GetComponent<Image>()->SetColor({0.2f * j, 0.5f, 1, 0.5f});
      }
    }
    // The panels differ in what affects their children: the first clips them with a mask, the
    // second fades them as a group, and the third holds text. Moving boxes between them therefore
    // changes more than their place.
    panels[0]->AddComponent<Mask>();
    group = &panels[1]->AddComponent<CanvasGroup>();
    Node& text = panels[2]->AddChild("text");
    text.SetPlacement({.position = Vec2(0, -30), .sizeDelta = {130, 40}});
    label = &text.AddComponent<Label>();
    label->SetText("Lamp 12");
    AddBox(*panels[1], "picture", Vec2(0, -40), 40).AddComponent<TexturePainting>().texture = &texture;
    // Lies outside the panels, so changes to them give no reason to paint it again.
    still = &AddBox(root, "still", Vec2(0, 300), 80).AddComponent<PaintCount>();
  }

  /// Paints the next frame both ways, and tells what differs.
  std::string Compare() {
    rig.Frame();
    // The app's list may reuse parts of the last frame's picture. The other starts empty and has
    // nothing to copy from, so every visible node is painted for it. An empty result means that
    // the two agree.
    const DrawList& kept = app().Draw();
    DrawList fresh;
    Painter::Paint(app().scene().top(), fresh);
    return DifferenceOf(kept, fresh);
  }

  std::vector<Node*> panels;
  CanvasGroup* group;
  Label* label;
  CountedTexture texture;
  PaintCount* still;
};

TEST_F(PainterMemoryTest, WhatIsCopiedFromTheLastPictureIsWhatPaintingAnewWouldDraw) {
  // Makes sure the two agree before anything changes, and leaves a last picture for the next frame
  // to copy from.
  ASSERT_EQ(Compare(), "");
  // The changes build on each other, so their order counts: the box shown again is the one hidden
  // just before, and a child's index refers to the tree as the earlier entries left it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a box moves",
       [&] {
         panels[1]->child(0).SetAnchoredPosition({-45, 20});
       }},
      {"a box's colour",
       [&] {
         panels[2]->child(1).GetComponent<Image>()->SetColor({1, 0, 0, 1});
       }},
      {"a panel moves, with all in it",
       [&] {
         // This panel carries the mask, so its clipping has to move along with its boxes.
         panels[0]->SetAnchoredPosition({-160, 10});
       }},
      {"a panel grows",
       [&] {
         panels[0]->SetSizeDelta({160, 150});
       }},
      {"a box is hidden", [&] { panels[1]->child(2).SetActive(false); }},
      {"and shown again", [&] { panels[1]->child(2).SetActive(true); }},
      {"boxes change places", [&] { panels[2]->child(0).MoveToFront(); }},
      {"a box moves to another panel", [&] { panels[0]->child(1).SetParent(*panels[1]); }},
      {"a box is destroyed", [&] { panels[1]->child(0).Destroy(); }},
      {"a box is added",
       [&] { AddBox(*panels[2], "new", Vec2(10), 20).GetComponent<Image>()->SetSolid(true); }},
      {"the group fades", [&] { group->SetAlpha(0.4f); }},
      {"the text changes", [&] { label->SetText("Lamp 13"); }},
      {"a panel turns", [&] { panels[2]->SetRotation(12); }},
      {"a texture's pixels change", [&] { ++texture.revision; }},
      {"a panel is brought to the front", [&] { panels[0]->MoveToFront(); }},
      {"pictures go with their bundle", [&] { app().scene().Invalidate(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(Compare(), "") << what;
    // In this frame the source of the copy is the picture that was just changed, so a part kept
    // with stale contents or offsets would show up now.
    EXPECT_EQ(Compare(), "") << what << ", a frame later";
  }
  // Compared with pictures painted anew, it is painted twice a frame unless the kept pictures copy it.
  const int before = still->count;
  // Something has to change elsewhere, so that the picture as a whole is new and the count shows
  // whether an untouched subtree is still copied.
  panels[1]->child(1).SetAnchoredPosition({0, 0});
  Compare();
  // The one painting comes from the fresh list; if the kept picture had painted the node as well,
  // the count would have risen by two.
  EXPECT_EQ(still->count, before + 1);
}

}  // namespace
