#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>
#include <string>

#include "bake/art/Sprite.h"
#include "bake/core/Blob.h"

namespace bake {

/// The assets of one zip that the game loads, by asset path (which has no extension).
/// Adding the same asset again is harmless; adding a different one under a path that is taken throws.
class Bundle {
 public:
  void AddSprite(const std::string& path, const Sprite& sprite);
  void AddSound(const std::string& path, const Blob& mp3);
  void AddText(const std::string& path, std::string text);
  /// A configuration, template or translation table.
  void AddJson(const std::string& path, const nlohmann::json& value);

  bool Has(const std::string& path) const { return _paths.contains(path); }

  /// The zip's entries by name.
  std::map<std::string, Blob> Entries() const;

 private:
  void Add(const std::string& path, std::string_view extension, const Blob& blob);

  std::set<std::string> _paths;
  std::map<std::string, Blob> _entries;
  std::map<std::string, Sprite> _sprites;
};

}  // namespace bake
