/*
 * Loads a room from its drawing and its YAML, splitting the drawing into a backdrop and a light
 * layer that can be painted separately. An unusable drawing ends loading before the YAML is read.
 * Window and Shows then answer questions about the room's area and its markup.
 */
#include "bake/scenes/Room.h"

#include "bake/core/Hash.h"

namespace bake {

std::optional<Room> Room::Load(const std::string& path, const ContentFolder& content, const SvgLibrary& art,
                               Diagnostics& diagnostics) {
  const std::optional<SvgFile> file = SvgFile::Load(content, path + ".svg", diagnostics);
  if (!file) return std::nullopt;
  if (file->width != kBounds.width || file->height != kBounds.height) {
    diagnostics.Error(file->root.where, "a room is 1440 x 1080");
    return std::nullopt;
  }
  if (file->body.empty() || file->body.back().Id() != "light") {
    diagnostics.Error(file->root.where, "a room's last element is <g id=\"light\">");
    return std::nullopt;
  }

  // Both layers are the whole file with the other part put into <defs>, so ids and line numbers hold.
  const std::string& markup = file->root.markup;
  const auto hiding = [&](size_t begin, size_t end) {
    SvgFile layer = *file;
    // The later insertion comes first, so that it does not shift the position of the earlier one.
    layer.root.markup.insert(end, "</defs>").insert(begin, "<defs>");
    return art.Inline(layer);
  };
  const std::string& lightMarkup = file->body.back().markup;
  // The light is the last element, so the search runs from the back and cannot stop at an equal
  // text before it.
  const size_t lightBegin = markup.rfind(lightMarkup);
  const size_t bodyBegin = markup.find('>', markup.find("<svg")) + 1;
  Layers layers{hiding(lightBegin, lightBegin + lightMarkup.size()), hiding(bodyBegin, lightBegin)};
  // The backdrop's text still holds the light within its defs, so one hash stands for both layers.
  layers.key = Sha256(layers.backdrop.text);

  const Yaml yaml = content.ReadYaml(path + ".yaml");
  yaml.AllowKeys({"focus", "props"});
  Room room{.layers = std::make_shared<const Layers>(std::move(layers)),
            .markup = markup,
            .focus = yaml["focus"].NumberIn(0, kBounds.width, kBounds.width / 2)};
  for (const Yaml& prop : yaml["props"].Items()) room.props.push_back(Placement::Read(prop));
  return room;
}

Box Room::Window(double width, double height, Point centre) {
  // A square of 1 x 1 scales by min(1440, 1080) to 1080 x 1080. Centred on x = 100 it would begin
  // at -440 and is pushed to 0. The min below absorbs rounding, as clamp needs an upper limit no
  // lower than 0.
  const double scale = std::min(kBounds.width / width, kBounds.height / height);
  Box window{0, 0, std::min(width * scale, kBounds.width), std::min(height * scale, kBounds.height)};
  window.x = std::clamp(centre.x - window.width / 2, 0.0, kBounds.width - window.width);
  window.y = std::clamp(centre.y - window.height / 2, 0.0, kBounds.height - window.height);
  return window;
}

// The room must refer to the prop without defining that id itself. The closing quote prevents a
// match on a longer id.
bool Room::Shows(const std::string& prop) const {
  return markup.find("href=\"#" + prop + "\"") != std::string::npos &&
         markup.find("id=\"" + prop + "\"") == std::string::npos;
}

}  // namespace bake
