/*
 * Collects blobs under their path plus extension, and describes the sprites in an index made when
 * `Entries` is called. `Add` comes first in `AddSprite`, so a clash throws before the sprite is
 * recorded.
 */
#include "bake/package/Bundle.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

std::string_view Extension(ImageFormat format) { return format == ImageFormat::Jpeg ? ".jpg" : ".png"; }

}  // namespace

void Bundle::AddSprite(const std::string& path, const Sprite& sprite) {
  Add(path, Extension(sprite.format), sprite.image);
  _sprites.emplace(path, sprite);
}

void Bundle::AddSound(const std::string& path, const Blob& mp3) { Add(path, ".mp3", mp3); }

void Bundle::AddText(const std::string& path, std::string text) { Add(path, ".txt", Blob(std::move(text))); }

void Bundle::AddJson(const std::string& path, const nlohmann::json& value) {
  Add(path, ".json", Blob(value.dump()));
}

void Bundle::Add(const std::string& path, std::string_view extension, const Blob& blob) {
  // The extension is part of the name, so a sound and a text may share a path. Keys are compared
  // rather than contents, which need not have been made yet.
  const auto [entry, added] = _entries.emplace(path + std::string(extension), blob);
  if (!added && entry->second.Key() != blob.Key()) {
    throw ContentError({entry->first}, "two different assets have this path");
  }
  _paths.insert(path);
}

std::map<std::string, Blob> Bundle::Entries() const {
  auto index = nlohmann::json::object();
  for (const auto& [path, sprite] : _sprites) {
    index[path] = {{"file", path + std::string(Extension(sprite.format))},
                   {"size", {sprite.width, sprite.height}}};
    if (sprite.border) index[path]["border"] = *sprite.border;
  }
  auto entries = _entries;
  // The index is left out when there are no sprites. Its keys are sorted, so the same sprites give
  // the same text.
  if (!index.empty()) entries.emplace("sprites.json", Blob(index.dump()));
  return entries;
}

}  // namespace bake
