/*
 * Turns the content folder into entries of the distribution, with one helper for each kind of
 * source. The helpers share nothing but the `Project`: they read its content, report to its
 * diagnostics and add to its resources or files. `Compile` runs them in a fixed order, with the
 * templates and then the texts at the end. A malformed drawing is reported and skipped, so one run
 * can list several.
 */
#include "bake/Bake.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "bake/cases/CaseCompiler.h"
#include "bake/core/Strings.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

constexpr double kInterfacePixelsPerUnit = 1.5;
constexpr int kIconPixels = 256;
constexpr const char* kIconFile = "art/UI/app_icon.svg";

std::optional<std::array<double, 4>> ReadBorder(const SvgFile& file, Diagnostics& diagnostics) {
  const std::string text = file.root.Attribute("data-border");
  if (text.empty()) return std::nullopt;
  std::vector<double> edges;
  // A word that is no number becomes -1, so that the range check below rejects it along with real
  // negatives. For a 100 x 60 drawing, "10 20 30 25" passes: 10 + 30 fits the width and 20 + 25
  // the height.
  for (const std::string_view word : Split(text, " ,")) edges.push_back(ParseNumber(word).value_or(-1));
  // The count is tested first, as `std::ranges::min` must not be given an empty range.
  if (edges.size() == 4 && std::ranges::min(edges) >= 0 && edges[0] + edges[2] <= file.width &&
      edges[1] + edges[3] <= file.height) {
    return std::array{edges[0], edges[1], edges[2], edges[3]};
  }
  diagnostics.Error(file.root.where, "data-border must be \"left bottom right top\" and fit in the drawing");
  return std::nullopt;
}

void CompileInterfaceArt(Project& project) {
  for (const std::string& folder : project.content.Folders("art")) {
    // Folders in lower case, such as `art/props`, feed the SVG library instead and give no sprites
    // here.
    if (!std::isupper(static_cast<unsigned char>(folder.front()))) continue;
    for (const std::string& path : project.content.Files("art/" + folder, ".svg")) {
      const auto file = SvgFile::Load(project.content, path, project.diagnostics);
      if (!file) continue;
      const Svg svg = project.art.Inline(*file);
      Sprite sprite = Sprite::FromSvg(svg, kInterfacePixelsPerUnit);
      sprite.border = ReadBorder(*file, project.diagnostics);
      project.distribution.Resources().AddSprite(AssetPath(path, "art"), sprite);

      if (path == kIconFile) {
        // This scale makes the icon 256 pixels wide whatever the drawing's size: 512 units give
        // 0.5. The height follows in proportion.
        const Blob icon = Sprite::FromSvg(svg, kIconPixels / svg.width).image;
        project.distribution.AddFile("package/icon.png", icon);
        project.distribution.AddFile("package/large_0.png", icon);
      }
    }
  }
}

void CompileSounds(Project& project) {
  for (const std::string& file : project.content.Files("audio", ".yaml")) {
    const Score score = Score::Read(project.content.ReadYaml(file));
    project.distribution.Resources().AddSound("Audio/" + AssetPath(file, "audio"), score.Record());
  }
}

void CompileTextFiles(Project& project) {
  for (const std::string& file : project.content.Files("ui", ".txt")) {
    project.distribution.Resources().AddText(AssetPath(file, "ui"), project.content.Read(file));
  }
}

/// Copies a file as it is, having checked that it parses if it is JSON.
void CopyFile(Project& project, const std::string& file) {
  std::string bytes = project.content.Read(file);
  // The check must come before the bytes are moved into the blob.
  if (file.ends_with(".json") && !nlohmann::json::accept(bytes))
    project.diagnostics.Error({file}, "not valid JSON");
  project.distribution.AddFile(file, Blob(std::move(bytes)));
}

// YAML becomes JSON and SVG becomes PNG under the same stem, while other files keep their name and
// bytes. A malformed drawing adds nothing, since `Load` has reported it.
void CompileOnline(Project& project) {
  for (const std::string& file : project.content.Files("online")) {
    const std::string stem = "online/" + AssetPath(file, "online");
    if (file.ends_with(".yaml")) {
      project.distribution.AddFile(stem + ".json", Blob(project.content.ReadYaml(file).ToJson().dump(1)));
    } else if (!file.ends_with(".svg")) {
      CopyFile(project, file);
    } else if (const auto svg = SvgFile::Load(project.content, file, project.diagnostics)) {
      project.distribution.AddFile(stem + ".png",
                                   Sprite::FromSvg(project.art.Inline(*svg), kInterfacePixelsPerUnit).image);
    }
  }
}

}  // namespace

void Compile(Project& project) {
  CompileInterfaceArt(project);
  CompileSounds(project);
  CompileTextFiles(project);
  CompileOnline(project);
  CompileCases(project);
  if (project.content.Exists("settings.json")) CopyFile(project, "settings.json");

  // Last, as they name what the others add.
  project.templates.WriteTo(project.distribution.Resources(), project.texts);
  project.texts.WriteTo(project.distribution.Resources(), project.traditional);
}

void AddFonts(Distribution& distribution) {
  const std::filesystem::path folder = "/usr/share/fonts/opentype/noto";
  // The names have to be `std::string`, as two `const char*` could not be joined with `+`.
  for (const std::string name :
       {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc"}) {
    distribution.AddCopy("package/fonts/" + name, folder / name);
  }
  distribution.AddCopy("package/fonts/LICENSE.txt", "/usr/share/doc/fonts-noto-cjk/copyright");
}

}  // namespace bake
