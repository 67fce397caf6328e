/*
 * Writes a complete small content folder and bakes it. The constructor draws props, a room and
 * people and adds the first case; tests can then overwrite files or change them with Edit.
 * Compile() reads the folder into a new project, so it comes after the writes and before
 * CaseBundle(), Bytes() or Asset(), which go through that project. A later Compile() replaces it,
 * and references into the old one end.
 */
#include "tests/bake/cases/TinyCase.h"

#include <fmt/format.h>

#include "bake/Bake.h"
#include "bake/core/Files.h"

namespace bake {
namespace {

constexpr int kProps = 30;
// p28 and p29 stay out of the room's own list, because the clues scraps and cup use them as
// pictures.
constexpr int kPropsInRoom = 28;

// The clues form a chain: scraps gives note, and note points to limp, a feature of ann, the
// culprit, that bob lacks. Edit matches this text literally, so spacing and wording count.
constexpr const char* kCaseText = R"(title: [Tiny, 小案]
tagline: [Small, 很小]
cover: den
people:
  ann: {name: [Ann, 安], look: {colors: {skin: "#ff0000"}}, voice: {gender: female}}
  bob: {name: [Bob, 鲍], look: {accessories: [hat]}, voice: {gender: male}}
features:
  tea: {picture: p1, text: [Tea, 茶]}
  limp: {picture: p2, text: [Limp, 跛]}
suspects:
  ann: {relation: [a, 甲], profession: [a, 甲], age: 30, blood: A, features: [tea, limp], chat: ask-ann, culprit: true, arrest: arrest}
  bob: {relation: [b, 乙], profession: [b, 乙], age: 40, blood: O, features: [tea], chat: ask-bob}
clues:
  scraps: {name: [Scraps, 碎片], picture: p28, identify: {game: splicing, gives: note}}
  note: {name: [Note, 字条], picture: note, found: read, evidence: {points: limp, text: [Limps, 跛脚]}}
  cup: {name: [Cup, 杯], picture: p29, analyze: {minutes: 2, result: result}}
levels:
  one:
    name: [One, 一]
    search: den
    tutorial: [p10, p11]
    clues:
      - [scraps, 200, 1040]
      - [cup, 600, 1040, {after: bob}]
  two: {name: [Two, 二], differences: den}
  three: {name: [Three, 三], jigsaw: den, stars: 7}
)";

// read comes before opening, so an index 0 for opening cannot come from the order of writing.
constexpr const char* kStoryText = R"(read: {scene: den, gives: [bob], lines: [lin: [Hm, 嗯]]}
opening:
  scene: den
  gives: [ann]
  plays: one
  lines:
    - narrator: [Night, 夜]
    - scene: [den, 400]
    - lin: [angry, "It is *wet*", "是*湿的*", {show: [note]}]
ask-ann: {scene: den, reveals: [ann], unlocks: two, lines: [ann: [No, 不]]}
ask-bob: {scene: den, reveals: [bob.tea], lines: [bob: [Nope, 没]]}
result: {scene: den, lines: [lin: [Tea, 茶]]}
before-arrest: {scene: den, lines: [lin: [Now, 走]]}
arrest: {scene: den, lines: [lin: [You, 你], ann: [Yes, 是]]}
)";

std::string Drawing(int width, int height, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width,
                     height, body);
}

}  // namespace

TinyCase::TinyCase() {
  std::string props;
  std::string room = "props:\n";
  for (int i = 0; i < kProps; ++i) {
    // The red part, i * 8, gives each prop its own colour and peaks at 29 * 8 = 232. The svg
    // delimiter is needed because the text itself contains )" and would end a plain raw string.
    props += fmt::format(R"(<g id="p{0}" data-en="Thing {0}" data-zh="物{0}" data-size="100">)"
                         R"svg(<rect width="100" height="100" fill="rgb({1},200,40)"/></g>)svg",
                         i, i * 8);
    // Seven props to a row, 200 apart: p27 lands at 120 + 6 * 200 = 1320 and 200 + 3 * 200 = 800.
    if (i < kPropsInRoom) room += fmt::format("  - [p{}, {}, {}]\n", i, 120 + i % 7 * 200, 200 + i / 7 * 200);
  }
  Write("art/props/things.svg", Drawing(100, 100, "<defs>" + props + "</defs>"));
  Write(kRoom, room);
  Write("art/rooms/den.svg",
        Drawing(1440, 1080,
                R"(<rect width="1440" height="1080" fill="#402010"/>)"
                R"(<g id="light"><rect width="700" height="1080" fill="#00f" opacity=".4"/></g>)"));

  Write("art/people/layers.yaml", R"(portrait: [head, "accessory-{accessories}?"]
expression: ["mood-{expression}"]
expressions: [angry, pa, smile]
defaults: {accessories: [], colors: {skin: "#808080"}}
)");
  // The ids have to match the layer names above with the braces filled in, such as accessory-hat
  // for bob's hat.
  Write("art/people/all.svg",
        Drawing(520, 680,
                R"(<defs><rect id="head" width="520" height="680" fill="$skin.dark"/><g id="accessory-hat"/>)"
                R"(<g id="mood-angry"/><g id="mood-pa"/><g id="mood-smile"/></defs>)"));
  Write("cases/team.yaml", "people: {lin: {name: [Lin, 林], look: {}, voice: {gender: female}}}");
  WriteCase("xiaoshideta");
}

void TinyCase::WriteCase(const std::string& name) const {
  Write("cases/" + name + "/case.yaml", kCaseText);
  Write("cases/" + name + "/story.yaml", kStoryText);
  Write("cases/" + name + "/pictures/note.en.svg", Drawing(100, 100, R"(<use href="#p1"/>)"));
  Write("cases/" + name + "/pictures/note.zh.svg", Drawing(100, 100, R"(<use href="#p20"/>)"));
}

// If from does not occur, find() returns npos and replace() throws std::out_of_range, so an edit
// cannot silently do nothing.
void TinyCase::Edit(const std::string& file, std::string_view from, std::string_view to) const {
  std::string text = ReadFile(content / file);
  Write(file, text.replace(text.find(from), from.size(), to));
}

std::vector<std::string> TinyCase::Compile() {
  project = std::make_unique<Project>(content, cache);
  // The qualifier is needed: inside the class, Compile alone names this method and hides the free
  // function.
  bake::Compile(*project);
  return project->diagnostics.Report();
}

// entry is the full name with its extension; at() throws for one the bundle lacks.
std::string TinyCase::Bytes(const Bundle& bundle, const std::string& entry) const {
  return project->jobs.Read(bundle.Entries().at(entry));
}

nlohmann::json TinyCase::Asset(const std::string& path) {
  return nlohmann::json::parse(Bytes(CaseBundle(), "Case/xiaoshideta/" + path + ".json"));
}

}  // namespace bake
