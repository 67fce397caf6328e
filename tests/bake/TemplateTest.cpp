/*
 * Bakes small interface files and compares the resulting JSON, covering how templates, styles and
 * a node's own keys are merged, how placing shorthands turn into anchors, and which faults are
 * reported. Each test writes its styles and templates first, then bakes, and reads entries from
 * the default bundle.
 */
#include <gmock/gmock.h>

#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using TemplateTest = Workshop;

TEST_F(TemplateTest, OwnKeysWinOverStylesWhichWinOverTheUsedTemplate) {
  Write("ui/styles/palette.yaml", "ink: '#1c1620'");
  // The loud style builds on the small one, which takes its colour from the palette, so the merge
  // has to follow both steps.
  Write("ui/styles/text.yaml",
        "small: {Label: {size: 24, color: $ink}}\nloud: {style: small, Label: {bold: true}}");
  Write("ui/Kit/Dialog.yaml", R"(size: [600, 400]
Label: {size: 40, wrap: true, align: Left}
Image: {}
children:
  - {name: frame, children: [{name: body, fill: 10}]}
)");
  // A null takes away what the template gave: the whole Image component, but just the align key of
  // the Label. The body under "with" reaches a node two levels down in the template.
  Write("ui/Panels/Quit.yaml", R"(use: Kit/Dialog
style: loud
Image: null
Label: {bold: false, text: "12", align: null}
Quit: {}
with:
  body: {anchor: top, size: [5, 6], children: [{name: 2, active: false}]}
children:
  - {use: Kit/Dialog}
)");
  ASSERT_THAT(Bake().errors, IsEmpty());

  json quit = Json("Panels/Quit");
  EXPECT_EQ(quit["name"], "Quit");
  EXPECT_EQ(quit["size"], json({600, 400}));
  // Size 24 from the style beats the template's 40, the node's own bold beats the style's, and
  // wrap survives from the template because nothing overrides it.
  EXPECT_EQ(quit["components"], R"([
      {"type": "Label", "size": 24, "wrap": true, "color": "#1c1620", "bold": false, "text": "12"},
      {"type": "Quit"}])"_json);
  // The anchor replaces the template's fill and sets the pivot as well. The source mark names the
  // line of the merged keys, not that of the template, and the child's number 2 becomes a string
  // name.
  EXPECT_EQ(quit["children"][0]["children"][0], R"({
      "@": "ui/Panels/Quit.yaml:7", "name": "body", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
      "size": [5, 6], "children": [{"@": "ui/Panels/Quit.yaml:7", "name": "2", "active": false}]})"_json);
  // The template's own child stays at index 0 and the panel's children follow it. This second
  // dialog is not touched by the merge, so its body still has the fill of 10, a size 20 less than
  // its parent.
  EXPECT_EQ(quit["children"][1]["name"], "Dialog");
  EXPECT_EQ(quit["children"][1]["children"][0]["children"][0]["size"], json({-20, -20}));
}

// With a height of 60 and y of -40, the centre is 250 - 40 = 210 and the edges are 180 and 240.
// The last case shows that a node's own fill displaces the anchor, position and size of its style
// instead of clashing with them.
TEST_F(TemplateTest, ShorthandsPlaceTheNodeInItsParent) {
  // Left, bottom, right and top in a parent of 1000 x 500.
  const std::pair<const char*, std::array<double, 4>> cases[] = {
      {"fill: 0", {0, 0, 1000, 500}},
      {"fill: [10, 20]", {10, 20, 990, 480}},
      {"fill: {left: 10, right: 30, top: 5, bottom: 45}", {10, 45, 970, 495}},
      {"{fill: {left: 10, right: 30, top: 5, height: 120}, pivot: [0, 1]}", {10, 375, 970, 495}},
      {"fill: {right: 30, width: 100, bottom: 5, height: 20}", {870, 5, 970, 25}},
      {"fill: {left: 20, right: 20, height: 60, y: -40}", {20, 180, 980, 240}},
      {"{anchor: bottom-right, pos: [-10, 10], size: [100, 50]}", {890, 10, 990, 60}},
      {"{anchor: [0, 1], pivot: [.5, .5], size: [100, 50]}", {-50, 475, 50, 525}},
      {"{style: corner, fill: 0}", {0, 0, 1000, 500}},
  };
  Write("ui/styles/places.yaml", "corner: {anchor: top-left, pos: [7, 7], size: [9, 9]}");
  for (const auto& [yaml, expected] : cases) {
    Write("ui/Node.yaml", yaml);
    ASSERT_THAT(Bake().errors, IsEmpty()) << yaml;
    const json node = Json("Node");
    std::array<double, 4> edges;
    for (const int axis : {0, 1}) {
      // A key missing from the baked node counts as its default.
      const auto get = [&](const char* key, double fallback) {
        return node.contains(key) ? node[key][axis].get<double>() : fallback;
      };
      const double parent = axis == 0 ? 1000 : 500, size = get("size", 100), pivot = get("pivot", 0.5);
      // For the bottom-right case on the x axis, 1 x 1000 - 10 - 1 x 100 gives 890, and the
      // opposite edge is 990.
      edges[axis] = get("anchorMin", 0.5) * parent + get("pos", 0) - pivot * size;
      edges[axis + 2] = get("anchorMax", 0.5) * parent + get("pos", 0) + (1 - pivot) * size;
    }
    EXPECT_EQ(edges, expected) << yaml;
  }
}

TEST_F(TemplateTest, ConfigurationsAreBakedUnderTheirFile) {
  Write("ui/Panels.yaml",
        "configs:\n  Home: {type: PanelConfig, prefab: Prefabs/Home, order: [1, 2.5], modal: true}");
  // The configuration becomes an entry of its own, compared as text, so the sorted keys and the
  // compact form count too.
  ASSERT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(Entry("Panels/Home.json"),
            R"({"modal":true,"order":[1,2.5],"prefab":"Prefabs/Home","type":"PanelConfig"})");
}

TEST_F(TemplateTest, EveryFaultIsReportedOnceAtItsLine) {
  // Both files of the circle are at fault, so each is reported at its own "use".
  Write("ui/A.yaml", "children:\n  - use: B");
  Write("ui/B.yaml", "\nuse: A");
  Write("ui/Broken.yaml", "name: x\nsize: [1, 2\n");
  Write("ui/Faults.yaml", R"(children:
  - {sise: [1, 1]}
  - {style: gaudy}
  - {use: Kit/Nothing}
  - {with: {ghost: {}}}
  - {Image: {color: $mauve}}
  - {Image: {sprite: UI/nothing}}
  - {Button: {sounds: [Audio/nothing]}}
  - {Label: {key: ui/nothing}}
  - {fill: 0, size: [1, 1]}
  - {fill: {left: 0, right: 0, top: 0}}
  - {tag: a, tag: b}
  - {Toast: }
)");
  // Inherits every fault above; the errors must still appear once, under the template's own file.
  Write("ui/Heir.yaml", "use: Faults");
  EXPECT_THAT(
      Bake().errors,
      ElementsAre("ui/A.yaml:2: the template 'B' ends up using itself",
                  "ui/B.yaml:2: the template 'A' ends up using itself", StartsWith("ui/Broken.yaml:3: "),
                  "ui/Faults.yaml:2: unknown key 'sise'", "ui/Faults.yaml:3: unknown style 'gaudy'",
                  "ui/Faults.yaml:4: unknown template 'Kit/Nothing'",
                  "ui/Faults.yaml:5: there is no node 'ghost' to merge into",
                  "ui/Faults.yaml:6: '$mauve' is not in the palette",
                  "ui/Faults.yaml:7: there is no asset 'UI/nothing'",
                  "ui/Faults.yaml:8: there is no asset 'Audio/nothing'",
                  "ui/Faults.yaml:9: there is no text 'ui/nothing'",
                  StartsWith("ui/Faults.yaml:10: 'size' cannot go with the 'fill'"),
                  "ui/Faults.yaml:11: 'height' is missing", "ui/Faults.yaml:12: duplicate key 'tag'",
                  StartsWith("ui/Faults.yaml:13: there is no 'Toast' to remove")));
}

}  // namespace
}  // namespace bake
