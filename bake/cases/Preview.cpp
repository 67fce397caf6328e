/*
 * Compiles a single case and draws what it uses as PNG pages for a person to look over. The Add
 * functions only collect artworks by file name; the painting happens at the end, in parallel.
 * Rooms and pictures come from the same CaseArt that compiled the case, so the pages show what
 * compiling looked up as well as the files in the case's folders.
 */
#include "bake/cases/Preview.h"

#include <fmt/format.h>

#include <set>

#include "bake/cases/CaseCompiler.h"
#include "bake/cases/Stage.h"
#include "bake/cases/read/CaseReader.h"
#include "bake/core/Files.h"
#include "bake/scenes/Effects.h"

namespace bake {
namespace {

/// The pictures to write, by file name.
using Pages = std::map<std::string, Artwork>;

/// One cell of a contact sheet: its layers, bottom first.
struct Cell {
  std::string label;
  std::vector<Artwork> layers;
};

Svg Drawing(const std::string& markup, double width, double height) {
  return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="15" )"
                      R"(font-family="sans-serif" font-weight="bold" text-anchor="middle">{}</svg>)",
                      width, height, markup),
          width, height};
}

// The text is drawn twice, a thick black outline below and the coloured fill on top, so that it
// can be read on any background. The point is the middle of the baseline, because Drawing anchors
// text at its middle.
std::string Caption(const std::string& text, Point at, std::string_view colour) {
  return fmt::format(
      R"(<text x="{0}" y="{1}" stroke="#000" stroke-width="4" stroke-linejoin="round">{2}</text>)"
      R"(<text x="{0}" y="{1}" fill="{3}">{2}</text>)",
      at.x, at.y, text, colour);
}

std::string Frame(const Box& box, std::string_view colour) {
  return fmt::format(
      R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}" stroke-width="2"/>)", box.x,
      box.y, box.width, box.height, colour);
}

// The key covers the drawing's text and the scale, which are what the picture depends on. Both are
// captured by value because painting happens after this function has returned.
Artwork Rendered(const Svg& svg, double scale) {
  return {Recipe("rendered 1", svg.text, scale), svg.where, [svg, scale] { return svg.Render(scale); }};
}

Artwork Whole(const Scene& scene) { return scene.View(Room::kBounds, Round(Room::kBounds.width)); }

Artwork Marked(const Scene& scene, const std::vector<Verdict>& verdicts, const Box& window) {
  std::string markup = Frame(window, "#ffffff");
  // Verdicts and props are matched by position, so verdicts must follow the scene's order and not
  // outnumber its props. A jigsaw has none, which leaves the window's frame and the count line.
  for (size_t i = 0; i < verdicts.size(); ++i) {
    const PlacedProp& prop = scene.props()[i];
    const bool fair = verdicts[i] == Verdict::Fair;
    const std::string_view colour = fair ? "#6dff8a" : "#ff7a70";
    const Point above{Centre(prop.Bounds()).x, prop.Bounds().y - 4};
    markup += Frame(prop.Bounds(), colour) + Caption(prop.prop().id, above, colour);
    if (!fair)
      markup += Caption(std::string(Describe(verdicts[i])), {above.x, Bottom(prop.Bounds()) + 15}, colour);
  }
  markup += Caption(fmt::format("{} props, {} fair", scene.props().size(), CountFair(verdicts)), {100, 24},
                    "#ffffff");
  const Artwork view = Whole(scene);
  // The markup is part of the key, so a changed verdict or window gives another key even if the
  // room looks the same. The overlay is as large as the room and rendered at scale 1, which lets
  // the markup use room units.
  return {Recipe("marked 1", view.key, markup), view.where, [view, markup] {
            Picture picture = view.paint();
            Draw(picture, Drawing(markup, Room::kBounds.width, Room::kBounds.height).Render(1));
            return picture;
          }};
}

Artwork Sheet(const std::vector<Cell>& cells, int columns, double cellWidth, double cellHeight) {
  constexpr double kCaptionHeight = 26;
  const auto boxOf = [=](size_t i) {
    // Cells fill row by row: with 9 columns, cell 10 lands in row 1, column 1, both counted from
    // 0. Each row is taller than its cells by the height of the caption.
    const size_t row = i / columns, column = i % columns;
    return Box{double(column) * cellWidth, double(row) * (cellHeight + kCaptionHeight), cellWidth,
               cellHeight};
  };
  std::string markup = R"(<rect width="100%" height="100%" fill="#b9ae94"/>)";
  Recipe recipe("sheet 1");
  for (size_t i = 0; i < cells.size(); ++i) {
    markup += Caption(cells[i].label, {Centre(boxOf(i)).x, Bottom(boxOf(i)) + 18}, "#ffffff");
    // The layers' keys go into the recipe in drawing order; labels and size enter it through the
    // ground's text.
    for (const Artwork& layer : cells[i].layers) recipe.Add(layer.key);
  }
  // The bottom of the last cell sets the height, so there must be at least one cell. Both callers
  // test for that.
  const Svg ground = Drawing(markup, columns * cellWidth, Bottom(boxOf(cells.size() - 1)) + kCaptionHeight);
  return {recipe.Add(ground.text), {}, [=] {
            Picture sheet = ground.Render(1);
            for (size_t i = 0; i < cells.size(); ++i) {
              for (const Artwork& layer : cells[i].layers) Draw(sheet, layer.paint(), boxOf(i));
            }
            return sheet;
          }};
}

void AddRooms(const Case& shown, CaseArt& art, Project& project, Pages& pages) {
  const std::string folder = shown.id.Folder() + "/rooms";
  // Asking for every room in the folder puts rooms that no level uses on the list as well. Shared
  // rooms appear only if something has looked them up.
  for (const std::string& file : project.content.Files(folder, ".svg"))
    art.FindRoom({AssetPath(file, folder)});
  for (const std::string& name : art.RoomsUsed()) {
    const Scene* scene = art.FindRoom({name});
    if (!scene) continue;
    pages.emplace("room-" + name, Whole(*scene));
    pages.emplace("room-" + name + "-marked", Marked(*scene, SurveyHiddenObjects(*scene), Room::kBounds));
  }
  for (const Level& level : shown.levels) {
    if (const std::optional<Stage> stage = Stage::Set(level, art, project.diagnostics)) {
      pages.emplace("level-" + level.id.text, Marked(stage->scene, stage->verdicts, stage->window));
    }
  }
}

void AddPortraits(const Case& shown, const Portraits& portraits, Pages& pages) {
  constexpr double kScale = 0.4;
  // Gathers the expressions that each speaker uses in the dialogues. The set keeps one of each,
  // however many lines repeat it.
  std::map<std::string, std::set<std::string>> expressions;
  for (const Dialogue& dialogue : shown.dialogues) {
    for (const auto& step : dialogue.steps) {
      const auto* line = std::get_if<Line>(&step);
      if (line && portraits.HasExpression(line->expression))
        expressions[line->speaker.text].insert(line->expression);
    }
  }

  std::vector<Cell> cells;
  // All plain portraits go in first, in the order of the people, so that cells[i] below is the
  // portrait of person i. The expression is then layered over it.
  for (const Person& person : shown.people)
    cells.push_back({person.id.text, {Rendered(portraits.Portrait(person.look), kScale)}});
  for (size_t i = 0; i < shown.people.size(); ++i) {
    const Person& person = shown.people[i];
    for (const std::string& expression : expressions[person.id.text]) {
      cells.push_back(
          {person.id.text + ", " + expression,
           {cells[i].layers.front(), Rendered(portraits.Expression(person.look, expression), kScale)}});
    }
  }
  if (!cells.empty())
    pages.emplace("portraits", Sheet(cells, 9, Portraits::kWidth * kScale, Portraits::kHeight * kScale));
}

void AddPictures(const Case& shown, CaseArt& art, Project& project, Pages& pages) {
  constexpr int kSide = 240;
  const std::string folder = shown.id.Folder() + "/pictures";
  for (const std::string& file : project.content.Files(folder, ".svg")) {
    const std::string name = AssetPath(file, folder);
    // Cutting at the first dot drops the language as well as the suffix, so "map.en.svg" and
    // "map.zh.svg" both ask for "map".
    art.FindPicture({name.substr(0, name.find('.')), {file}});
  }

  std::vector<Cell> cells;
  for (const std::string& name : art.PicturesUsed()) {
    // The names are keys of pictures already found, so this lookup is answered from the map and is
    // never empty.
    const LocalizedIllustration picture = *art.FindPicture({name});
    cells.push_back({name, {picture.english.Square(kSide)}});
    if (picture.chinese) cells.push_back({name + " (zh)", {picture.chinese->Square(kSide)}});
  }
  if (!cells.empty()) pages.emplace("pictures", Sheet(cells, 8, kSide, kSide));
}

}  // namespace

void PreviewCase(Project& project, const std::string& name, const std::filesystem::path& folder) {
  const std::optional<CaseId> id = CaseId::FromFolderName(name);
  // An unknown name ends the preview with an exception, as does a ContentError from reading the
  // case, since there is no next case to go on with.
  if (!id) throw ContentError({"cases/" + name}, "the game has no case of this name");

  const size_t errorsBefore = project.diagnostics.ErrorCount();
  const Case shown = ReadCase(*id, project.content);
  const bool isWellRead = project.diagnostics.ErrorCount() == errorsBefore;
  CaseArt art(shown, project, Portraits(project.content, project.diagnostics));
  CompileCase(shown, isWellRead, art, project);
  // Looks up the cover's room so that AddRooms finds it among the rooms used. It must come before
  // that call.
  art.FindRoom(shown.cover);

  Pages pages;
  AddRooms(shown, art, project, pages);
  AddPortraits(shown, art.portraits(), pages);
  AddPictures(shown, art, project, pages);

  // Copied into a vector because the parallel loop needs to reach each page by its index.
  const std::vector<Pages::value_type> list(pages.begin(), pages.end());
  ParallelFor(list.size(), [&](size_t i) {
    // Caught for each page, so that one that cannot be drawn is reported while the others are
    // still written.
    try {
      WriteFile(folder / (list[i].first + ".png"), project.jobs.Read(list[i].second.Encoded()));
    } catch (const ContentError& error) {
      project.diagnostics.Error(error.where, error.what());
    }
  });
}

}  // namespace bake
