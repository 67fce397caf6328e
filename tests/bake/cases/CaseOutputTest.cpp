/*
 * Compiles the fixture's tiny case and checks what ends up in the bundles: JSON assets, texts,
 * voices and sprites. A test may write or edit content first, but has to call Compile() before it
 * reads a result, since that call makes the project holding the bundles. Asset() and Bytes() fetch
 * results, which BoxOf, Item and Middle turn into boxes, nodes and colours. The last test uses no
 * content and checks how a sheet is torn.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/scenes/Effects.h"
#include "bake/scenes/Tearing.h"
#include "tests/bake/cases/TinyCase.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::IsEmpty;

using CaseOutput = TinyCase;

// A node's pos is its centre with y pointing up, while boxes count y downwards, hence the minus.
// Pos [720, -350] with size [100, 100] gives Box{670, 300, 100, 100}.
Box BoxOf(const json& node) {
  return Grown({node["pos"][0], -node["pos"][1].get<double>()}, node["size"][0].get<double>() / 2,
               node["size"][1].get<double>() / 2);
}

// Returns a copy because callers may pass a temporary such as Asset(...), into which a reference
// would dangle. Throwing fails the test with the name it looked for.
json Item(const json& root, const std::string& name) {
  for (const json& item : root["children"][0]["children"]) {
    if (item["name"] == name) return item;
  }
  throw std::runtime_error("no item " + name);
}

uint32_t Middle(const Picture& picture) {
  return picture.Pixels()[picture.Height() / 2 * picture.Width() + picture.Width() / 2];
}

TEST_F(CaseOutput, EveryBundleHoldsWhatItNames) {
  for (const char* game : {"splicing", "turn-things, decoys: [p1, p2, p3, p4, p5+flip]", "follow-tips",
                           "looking-same, stages: [fingerprint/1, signature/4]"}) {
    // Starts each round from the unedited text: once another game has replaced "splicing", Edit
    // would find nothing to replace and throw.
    WriteCase("xiaoshideta");
    Edit(kCase, "splicing", game);
    ASSERT_THAT(Compile(), IsEmpty());
    for (const Bundle* bundle : {&CaseBundle(), &project->distribution.Resources()}) {
      const json texts = json::parse(Bytes(*bundle, "Text/ChineseTraditional.json"));
      for (const auto& [entry, blob] : bundle->Entries()) {
        if (!entry.ends_with(".json") || entry == "sprites.json") continue;
        // flatten() yields the leaves of any layout, so names are found however deep they sit.
        // Empty arrays turn into null and are skipped.
        for (const json& value : json::parse(project->jobs.Read(blob)).flatten()) {
          if (!value.is_string()) continue;
          const std::string name = value;
          EXPECT_FALSE(name.empty()) << entry;
          if (name.starts_with("Case/")) {
            EXPECT_TRUE(bundle->Has(name) || texts.contains(name)) << entry << " names " << name;
          }
        }
      }
    }
  }
}

TEST_F(CaseOutput, DialoguesBecomeStepsTextsAndVoices) {
  // The number counts steps from 1: the narrator, the change of scene, then Lin's line. The
  // recording must come out as 0/3, under the index of its dialogue.
  Write("cases/xiaoshideta/voice/opening.3.zh.mp3", "recorded");
  ASSERT_THAT(Compile(), IsEmpty());

  const json opening = Asset("Dialogue/opening");
  EXPECT_EQ(opening["dialogueIndex"], "0") << "wherever it is written";
  EXPECT_EQ(opening["dialogueCompleteEvent"]["index"], 0);
  EXPECT_EQ(opening["behaviors"][1]["type"], "Behavior_ChangeBg");
  EXPECT_EQ(json::parse(Bytes(CaseBundle(), "Text/English.json"))[opening["behaviors"][2]["text"]],
            "<img=angry/> It is <b><color=#a8323a>wet</color></b>");

  const std::string voices = "Assets/Case/XiaoShiDeTa/Dialogue/Audio/";
  EXPECT_EQ(Bytes(CaseBundle(), voices + "audio_zh/0/3.mp3"), "recorded");
  EXPECT_TRUE(CaseBundle().Has(voices + "audio_en/0/3"));
  EXPECT_FALSE(CaseBundle().Has(voices + "audio_en/0/2")) << "a change of scene counts, but is silent";

  EXPECT_TRUE(CaseBundle().Has("Person/Sprites/xiaoshideta-lin/angry"));
  EXPECT_TRUE(CaseBundle().Has("Person/Sprites/xiaoshideta-ann/pa"));
  EXPECT_FALSE(CaseBundle().Has("Person/Sprites/xiaoshideta-lin/smile"));
  EXPECT_EQ(Middle(Picture::FromPng(Bytes(CaseBundle(), "Case/xiaoshideta/Portrait/xiaoshideta-ann.png"))),
            0xffcd0507);

  EXPECT_EQ(Asset("Dialogue/ask-bob")["specialFeaturesList"], Asset("Clue/bob")["specialFeaturesList"]);
  // Both suspects have tea as their first feature, so the entries differ only if each person gets
  // their own.
  EXPECT_NE(Asset("Clue/ann")["specialFeaturesList"][0], Asset("Clue/bob")["specialFeaturesList"][0])
      << "learning that Bob drinks tea says nothing of Ann";
}

TEST_F(CaseOutput, TheTitleAnimationShowsItsOwnCase) {
  Write("text/cases.yaml", "blank: [a, 甲]");
  Write("ui/Kit/CaseTitle.yaml", R"(children:
  - {name: picture, Image: {}}
  - name: card
    children: [{name: number, Label: {}}, {name: title, Label: {key: blank}}, {name: tagline, Label: {}}]
)");
  ASSERT_THAT(Compile(), IsEmpty());
  // The path already starts at the bundle's root, so it goes to Bytes(), not to Asset(), which
  // would prefix the case's folder.
  const std::string path = Asset("Dialogue/opening")["titleAnimationPath"];
  const json title = json::parse(Bytes(CaseBundle(), path + ".json"));
  EXPECT_TRUE(CaseBundle().Has(title["children"][0]["components"][0]["sprite"]));
  EXPECT_EQ(project->texts.Find(title["children"][1]["children"][1]["components"][0]["key"])->en, "Tiny");
  EXPECT_FALSE(Asset("Dialogue/read").contains("titleAnimationPath"));
}

TEST_F(CaseOutput, ALaterCaseIsPackedAndGetsNoTileAfterAGap) {
  WriteCase("yujiazhizui");
  Edit("cases/yujiazhizui/case.yaml", "    tutorial: [p10, p11]\n", "");
  Edit("cases/yujiazhizui/case.yaml", "  three:",
       "  four: {name: [a, 甲], jigsaw: den, stars: 1}\n  five: {name: [a, 甲], jigsaw: den, stars: 2}\n  "
       "three:");
  ASSERT_THAT(Compile(), IsEmpty());

  Distribution& distribution = project->distribution;
  const std::string line = "Assets/Case/YuJiaZhiZui/Dialogue/Audio/audio_en/0/1";
  EXPECT_TRUE(distribution.Pack("case_yujiazhizui").Has("yujiazhizui"));
  EXPECT_TRUE(distribution.Pack("case_yujiazhizui_en").Has(line));
  EXPECT_FALSE(distribution.Pack("case_yujiazhizui_zh").Has(line));
  // In HomeTest this case is the fourth tile. The cases between are not written here, so the list
  // ends after the first.
  EXPECT_EQ(json::parse(Bytes(distribution.Resources(), "Case/CaseList.json"))["caseNameList"],
            json::array({"XiaoShiDeTa"}));
}

TEST_F(CaseOutput, ItemsStandWhereTheyWerePlacedInTheRoomsLight) {
  Edit(kRoom, "[p27, 1320, 800]", "[p0, 1320, 800]\n  - [p27, 560, 230, {scale: 0.3, decor: true}]");
  ASSERT_THAT(Compile(), IsEmpty());
  const json root = Asset("Scene/one/one");

  const json pointedAt = Item(root, "2");
  // Tutorial prop p10 is placed at (120 + 3 * 200, 200 + 1 * 200) = (720, 400). That point is the
  // middle of its lower edge, so it covers (670, 300) to (770, 400). The next line allows 10 more
  // on each side.
  EXPECT_TRUE(Contains(BoxOf(pointedAt), Box{670, 300, 100, 100}));
  EXPECT_TRUE(Contains(Box{660, 290, 120, 120}, BoxOf(pointedAt)));
  EXPECT_EQ(pointedAt["children"][0]["name"], "2_1");
  EXPECT_EQ(pointedAt["children"][0]["active"], false);

  const auto colour = [&](const char* name) {
    return Middle(Picture::FromPng(
        Bytes(CaseBundle(), Item(root, name)["components"][0]["sprite"].get<std::string>() + ".png")));
  };
  // Pixels are ARGB. p5 stands at x 1120, beyond the 700 wide light, and keeps rgb(40, 200, 40).
  // p1 at x 320 is mixed with 40% blue: 0.6 * 8 = 5, 0.6 * 200 = 120 and 0.6 * 40 + 0.4 * 255 =
  // 126, which is 05787e.
  EXPECT_EQ(colour("p5"), 0xff28c828) << "outside the blue light";
  EXPECT_EQ(colour("p1"), 0xff05787e) << "under it";

  std::set<std::string> asked;
  // The named json keeps the level alive for the whole loop; up to C++20, indexing a temporary
  // here would leave the loop on freed memory.
  for (const json level = Asset("Level/one"); const json& info : level["collectionInfos"])
    asked.insert(info["id"]);
  // p0 now appears twice and p27 is decor, which leaves p1 to p26, and the clues scraps and cup
  // make 28.
  EXPECT_EQ(asked.size(), 28u) << "all but the twins and the decor";
  EXPECT_FALSE(asked.contains("p0"));
  EXPECT_EQ(Item(root, "p27.29")["components"][0]["raycastTarget"], false)
      << "lifted, to stay in front of p2";
}

TEST_F(CaseOutput, DifferencesAndPiecesFitTheirPictures) {
  ASSERT_THAT(Compile(), IsEmpty());
  const json areas = Asset("Level/two")["differenceAreaInfos"];
  EXPECT_GE(areas.size(), 8u);
  for (const json& area : areas) {
    const json item = Item(Asset("Scene/two/two"), area["id"]);
    EXPECT_TRUE(Contains(Box{0, 0, 696, 464}, BoxOf(item)));
    EXPECT_EQ(item["children"][0]["name"], "FindShow");
  }

  std::set<json> places;
  for (const json root = Asset("Scene/three/three"); const json& piece : root["children"][0]["children"]) {
    EXPECT_TRUE(Contains(Box{0, 0, 672, 896}, BoxOf(piece)));
    places.insert(piece["pos"]);
  }
  EXPECT_EQ(places.size(), 12u);
}

TEST(Tearing, FragmentsAreAllLinkedAndMakeTheWholeSheet) {
  const Illustration blank{{R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", 9, 9}};
  for (int pieces = Tearing::kFewestPieces; pieces <= Tearing::kMostPieces; ++pieces) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
      const Tearing tearing(pieces, seed);
      std::set<size_t> joined{0};
      // Spreads from fragment 0 across seams that touch a joined fragment. A round adds at least
      // one fragment while a linked one is left, so as many rounds as pieces are enough.
      for (int round = 0; round < pieces; ++round) {
        for (const Tearing::Seam& seam : tearing.Seams()) {
          if (joined.contains(seam.first) || joined.contains(seam.second))
            joined.insert({seam.first, seam.second});
        }
      }
      ASSERT_EQ(std::ssize(joined), pieces) << "seed " << seed;
    }

    const Tearing tearing(pieces, 1);
    Picture board(600, 600);
    for (size_t i = 0; i < tearing.Count(); ++i)
      Draw(board, tearing.Fragment(i, blank, 1).paint(), tearing.Bounds(i));
    // Cuts 42 pixels from each side (42 + 516 = 600 - 42), so only the inside of the sheet is
    // judged. The top byte is alpha; the blank picture paints nothing, so the fragments' own paper
    // must fill it.
    const Picture sheet = board.Cropped({42, 42, 516, 516});
    EXPECT_GT(std::ranges::min(sheet.Pixels()) >> 24, 200u) << pieces << " pieces leave a hole";
  }
}

}  // namespace
}  // namespace bake
