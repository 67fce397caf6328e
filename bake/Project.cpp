/*
 * Builds the shared state: first the members in their declared order, since later ones are handed
 * `diagnostics` and `content`, then the shared drawings and the texts.
 */
#include "bake/Project.h"

namespace bake {

Project::Project(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder)
    : content(contentFolder, diagnostics),
      jobs(cacheFolder, diagnostics),
      art(content, diagnostics),
      templates(content),
      traditional(content),
      texts(diagnostics) {
  art.AddFolder("art/props");
  art.AddFolder("art/furniture");
  for (const std::string& file : content.Files("text", ".yaml")) {
    // Listed among the text tables, but not one of them.
    if (file == TraditionalConverter::kFile) continue;
    const Yaml table = content.ReadYaml(file);
    for (const Yaml& entry : table.Entries()) texts.Add(entry.Key(), Text::Read(entry));
  }
}

}  // namespace bake
