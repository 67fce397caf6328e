/*
 * Turns the entries of an archive into assets on demand and keeps them by path. A request looks
 * first among the kept assets, then for a sprite, sound or text, then for a JSON file, which
 * becomes a configuration when it has a "type" and a template otherwise. The fields of a
 * configuration come back here through `FindAsset`, so loads nest and share the list of
 * configurations made so far. Failures travel as `DataError`; `TryLoad` turns them into a log line
 * and null.
 */
#include "platform/assets/Bundle.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/Archive.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/base/Log.h"
#include "platform/scene/App.h"

namespace {

constexpr std::string_view kSpriteIndex = "sprites.json";
constexpr std::string_view kJson = ".json";
constexpr std::string_view kSound = ".mp3";

}  // namespace

Bundle::Bundle(std::string name, std::string bytes) : _name(std::move(name)) {
  try {
    _archive = std::make_shared<const Archive>(std::move(bytes));
    // An archive without the index is still a bundle, just one without sprites.
    if (!_archive->Has(std::string(kSpriteIndex))) return;
    const Json index = ReadJson(std::string(kSpriteIndex));
    _sprites.insert(index.AsObject().begin(), index.AsObject().end());
  } catch (const DataError& error) {
    throw DataError(fmt::format("the bundle {} cannot be read: {}", _name, error.what()));
  }
}

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::List(std::string_view folder) const {
  // The slash keeps "Ui" from matching "UiOld/A.json". An empty folder gives an empty prefix,
  // which fits every entry.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> paths;
  for (const std::string& entry : _archive->Entries()) {
    if (entry.starts_with(prefix) && entry.ends_with(kJson) && entry != kSpriteIndex &&
        !entry.starts_with("Text/")) {
      // "Ui/Menu.json" is listed as "Ui/Menu", the form that `LoadAsset` takes.
      paths.push_back(entry.substr(0, entry.size() - kJson.size()));
    }
  }
  std::ranges::sort(paths);
  return paths;
}

Json Bundle::ReadJson(const std::string& file) const { return Json::Parse(_archive->Read(file)); }

const Bundle::Translations& Bundle::Texts(const std::string& language) {
  if (language == _textsLanguage) return _texts;
  // Noted before reading, so a language with a missing or broken file is not read again at each
  // call. One language is held at a time: asking for another clears the map that earlier callers
  // were given.
  _textsLanguage = language;
  _texts.clear();
  const std::string file = "Text/" + language + ".json";
  if (!_archive->Has(file)) return _texts;
  try {
    for (const Json texts = ReadJson(file); const auto& [key, text] : texts.AsObject())
      _texts.emplace(key, text.AsString());
  } catch (const DataError& error) {
    Log::Error(fmt::format("{}: {}: {}", _name, file, error.what()));
  }
  return _texts;
}

Object& Bundle::FindAsset(const Json& reference) {
  // A configuration written in place has no path, so it is kept under a counted one, "#1", then
  // "#2", and none replaces another.
  if (reference.isObject()) return ReadConfig(fmt::format("#{}", ++_inlineCount), reference);
  Asset* asset = LoadAsset(reference.AsString());
  if (!asset) asset = app().assets().resources().LoadAsset(reference.AsString());
  if (!asset) throw DataError("there is no asset " + reference.AsString());
  return *asset;
}

Asset* Bundle::TryLoad(std::string_view path) {
  if (path.ends_with(kSound)) path.remove_suffix(kSound.size());
  try {
    return LoadAsset(std::string(path));
  } catch (const DataError& error) {
    Log::Error(fmt::format("{}: {}: {}", _name, path, error.what()));
    return nullptr;
  }
}

Asset* Bundle::LoadAsset(const std::string& path) {
  // This may be a configuration whose fields are still being read. That is what ends a circle:
  // when A refers to B and B to A, B gets the A already kept.
  if (const auto found = _assets.find(path); found != _assets.end()) return found->second.get();
  if (auto media = ReadMedia(path)) return &Keep(path, std::move(media));
  const std::string file = path + std::string(kJson);
  if (!_archive->Has(file)) return nullptr;
  Json data = ReadJson(file);
  if (!data["type"].isNull()) return &ReadConfig(path, data);
  return &Keep(path, std::make_unique<Template>(std::move(data), *this));
}

std::unique_ptr<Asset> Bundle::ReadMedia(const std::string& path) {
  if (const auto sprite = _sprites.find(path); sprite != _sprites.end()) {
    const Json& entry = sprite->second;
    Vec2 size;
    Edges border;
    field::Read(size, entry["size"], *this);
    if (!entry["border"].isNull()) field::Read(border, entry["border"], *this);
    // Put this way round, the test also refuses a size that is not a number.
    if (!(size.x > 0 && size.y > 0)) throw DataError("the picture has no size");
    // The function holds the archive and the file name itself and nothing of the bundle, so it
    // still works once the bundle has gone.
    auto picture = std::make_unique<Sprite>(
        size, border, [archive = _archive, images = app().device().images, file = entry["file"].AsString()] {
          try {
            return images->Decode(archive->Read(file));
          } catch (const DataError& error) {
            throw DataError(fmt::format("the picture {} cannot be read: {}", file, error.what()));
          }
        });
    if (this == &app().assets().resources()) picture->picture().SetLasting();
    return picture;
  }
  if (const std::string file = path + std::string(kSound); _archive->Has(file)) {
    return std::make_unique<AudioClip>(_archive->Read(file));
  }
  if (const std::string file = path + ".txt"; _archive->Has(file))
    return std::make_unique<TextAsset>(_archive->Read(file));
  return nullptr;
}

// Configurations refer to each other in circles, so each is kept before its fields are read. The outermost
// load then finishes all that it made, or takes them all back.
Asset& Bundle::ReadConfig(const std::string& path, const Json& data) {
  std::unique_ptr<Described> object = Types::Make(data["type"].AsString());
  // Components are registered in the same table, so the class is checked before the object is
  // kept. The static casts here and at `OnLoaded` rely on it.
  if (!dynamic_cast<Config*>(object.get())) throw DataError(data["type"].AsString() + " is no configuration");
  Asset& config = Keep(path, std::unique_ptr<Asset>(static_cast<Config*>(object.release())));

  const bool outermost = _loading.empty();
  _loading.push_back(path);
  try {
    Fields::Of(config).Load(data, *this);
    if (outermost) {
      // Runs only when every configuration of the load has its fields, so one may use those it
      // refers to.
      for (const std::string& made : _loading) static_cast<Config&>(*_assets.at(made)).OnLoaded();
      _loading.clear();
    }
  } catch (const DataError&) {
    if (outermost) {
      // If A refers to B and B fails, both go, and no kept asset points at a half-read one.
      // Emptying the list lets the next load count as outermost. Sprites and templates loaded on
      // the way are not in the list and stay.
      for (const std::string& made : std::exchange(_loading, {})) _assets.erase(made);
    }
    throw;
  }
  return config;
}

Asset& Bundle::Keep(const std::string& path, std::unique_ptr<Asset> asset) {
  // "Ui/Menu" is named "Menu". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0,
  // which takes the whole path.
  asset->SetAssetName(path.substr(path.rfind('/') + 1));
  return *(_assets[path] = std::move(asset));
}
