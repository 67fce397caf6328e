/*
 * Turns the names that a case uses for rooms and pictures into scenes and illustrations. Each
 * lookup goes through a map first and loads only on a miss, so repeated names give the same result
 * without a second load. The keys of those maps also answer which rooms and pictures were used, so
 * that answer grows with every lookup. Rooms are built in two steps, the bare room and then its
 * furnishing, and the second step also serves levels with props of their own.
 */
#include "bake/cases/CaseArt.h"

#include <fmt/format.h>

#include <charconv>

#include "bake/scenes/Marks.h"

namespace bake {
namespace {

/// The number in "turn90" for the prefix "turn".
std::optional<int> NumberAfter(std::string_view prefix, std::string_view text) {
  // The whole rest of the text must be the number: "turn90" gives 90 and "turn-90" gives -90,
  // while "turn", "turn90x" and a number too large for an int give nothing. An empty prefix reads
  // the entire text as a number.
  if (!text.starts_with(prefix)) return std::nullopt;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + prefix.size(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Changes are relative to what the illustration already has, so +turn90 twice makes 180 and +flip
// twice cancels out. An unknown variant returns false and leaves the illustration as it was.
bool Vary(Illustration& illustration, std::string_view variant) {
  if (variant == "flip") {
    illustration.flip = !illustration.flip;
  } else if (const auto turn = NumberAfter("turn", variant)) {
    illustration.turn += *turn;
  } else if (const auto hue = NumberAfter("hue", variant)) {
    illustration.hue += *hue;
  } else {
    return false;
  }
  return true;
}

}  // namespace

CaseArt::CaseArt(const Case& drawn, Project& project, Portraits portraits)
    : _case(drawn),
      _project(project),
      _library(project.art),
      _props(_library, project.jobs, project.diagnostics),
      _portraits(std::move(portraits)) {
  // The case's own props and layers go in here, before any lookup can fill the maps with results
  // made without them.
  const std::string props = drawn.id.Folder() + "/props.svg";
  const std::string layers = drawn.id.Folder() + "/layers.svg";
  if (project.content.Exists(props)) _library.Override(props);
  if (project.content.Exists(layers)) _portraits.AddLayers(layers);
}

const Scene* CaseArt::FindRoom(const Name& name) {
  if (!name) return nullptr;
  if (!_scenes.contains(name.text)) {
    const std::string path = RoomPath(name.text);
    if (path.empty()) {
      _project.diagnostics.Error(name.where, fmt::format("there is no room '{}'", name.text));
      return nullptr;
    }
    // The empty entry is made before loading, so a room that fails to load is remembered and not
    // loaded or reported again. A name without a file gets no entry and is reported at each call.
    std::optional<Scene>& scene = _scenes[name.text];
    if (std::optional<Room> loaded = Room::Load(path, _project.content, _library, _project.diagnostics)) {
      // The room is stored first because the scene is built from a reference to it. Entries of a
      // std::map keep their address, so the pointer returned below also stays valid as more rooms
      // are added.
      const Room& room = _rooms[name.text] = std::move(*loaded);
      scene = Furnish(room, room.props);
    }
  }
  const std::optional<Scene>& scene = _scenes.at(name.text);
  return scene ? &*scene : nullptr;
}

Scene CaseArt::Furnish(const Room& room, const std::vector<Placement>& placements) {
  std::vector<PlacedProp> props;
  for (const Placement& placement : placements) {
    if (placement.prop.empty()) continue;
    if (!placement.clue.empty() && !_props.Has(placement.prop)) {
      _project.diagnostics.Error(
          placement.where,
          fmt::format("'{}' is not a prop; say which prop stands for this clue with {{prop: ...}}",
                      placement.prop));
    } else if (const Prop* prop = _props.Find(placement.prop, placement.where)) {
      props.emplace_back(*prop, placement);
    }
  }
  return Scene(room, std::move(props), _library, _project.jobs);
}

bool CaseArt::HasPictureFile(const std::string& name) const {
  const auto exists = [&](const char* suffix) { return _project.content.Exists(PictureStem(name) + suffix); };
  return exists(".svg") || exists(".en.svg") || exists(".zh.svg");
}

std::optional<LocalizedIllustration> CaseArt::FindPicture(const Name& name) {
  if (!name) return std::nullopt;
  if (const auto known = _pictures.find(name.text); known != _pictures.end()) return known->second;

  std::optional<LocalizedIllustration> picture;
  // Variants are peeled off from the right by recursion: "cup+flip+turn90" first finds "cup+flip",
  // which first finds "cup". They therefore apply from left to right, and each step is kept under
  // its own name. A plus at the very start has no base before it and is loaded as a plain name.
  if (const size_t plus = name.text.rfind('+'); plus == std::string::npos || plus == 0) {
    picture = LoadPicture(name);
  } else if ((picture = FindPicture({name.text.substr(0, plus), name.where}))) {
    const std::string variant = name.text.substr(plus + 1);
    // The result is ignored here because the English picture gets the same variant next, and one
    // error is enough for both.
    if (picture->chinese) Vary(*picture->chinese, variant);
    if (!Vary(picture->english, variant)) {
      _project.diagnostics.Error(name.where,
                                 fmt::format("'+{}' is not +flip, +turn<angle> or +hue<angle>", variant));
    }
  }
  if (picture) _pictures.emplace(name.text, *picture);
  return picture;
}

std::vector<std::string> CaseArt::RoomsUsed() const {
  std::vector<std::string> names;
  // A room whose file exists but did not load is listed too, so callers must still test what
  // FindRoom returns.
  for (const auto& entry : _scenes) names.push_back(entry.first);
  return names;
}

std::vector<std::string> CaseArt::PicturesUsed() const {
  std::vector<std::string> names;
  for (const auto& entry : _pictures) names.push_back(entry.first);
  return names;
}

std::string CaseArt::RoomPath(const std::string& name) const {
  // The case's own room comes before a shared one of the same name. The path is returned without
  // its suffix.
  for (const std::string& path : {_case.id.Folder() + "/rooms/" + name, "art/rooms/" + name}) {
    if (_project.content.Exists(path + ".svg")) return path;
  }
  return {};
}

std::optional<LocalizedIllustration> CaseArt::LoadPicture(const Name& name) {
  const ContentFolder& content = _project.content;
  const std::string stem = PictureStem(name.text);
  std::optional<Illustration> english, chinese;
  if (content.Exists(stem + ".svg")) {
    english = LoadFile(stem + ".svg");
  } else if (HasPictureFile(name.text)) {
    english = LoadFile(stem + ".en.svg");
    chinese = LoadFile(stem + ".zh.svg");
  } else if (_props.Has(name.text)) {
    if (const Prop* prop = _props.Find(name.text, name.where)) english = Illustration{prop->drawing};
  } else if (const std::optional<Svg> generated = Generate(name)) {
    english = Illustration{*generated};
  } else {
    _project.diagnostics.Error(name.where, fmt::format("there is no picture or prop '{}'", name.text));
  }
  if (!english) return std::nullopt;
  return LocalizedIllustration{*english, chinese};
}

std::optional<Illustration> CaseArt::LoadFile(const std::string& file) const {
  const std::optional<SvgFile> loaded = SvgFile::Load(_project.content, file, _project.diagnostics);
  if (!loaded) return std::nullopt;
  return Illustration{_library.Inline(*loaded)};
}

std::optional<Svg> CaseArt::Generate(const Name& name) const {
  const size_t slash = name.text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string kind = name.text.substr(0, slash);
  const std::string rest = name.text.substr(slash + 1);
  // "person/" and an id gives that person's bust. Anything else needs a whole number of at least 0
  // after the first slash, which seeds the mark of that kind.
  if (const Person* person = Find(_case.people, rest); person && kind == "person")
    return _portraits.Bust(person->look);

  const std::optional<int> seed = NumberAfter("", rest);
  const std::optional<std::string> mark = seed && *seed >= 0 ? DrawMark(kind, *seed) : std::nullopt;
  if (!mark) return std::nullopt;
  return _library.Compose(*mark, kMarkSide, kMarkSide, name.where);
}

}  // namespace bake
