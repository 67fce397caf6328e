#pragma once

#include <set>
#include <vector>

#include "bake/cases/CaseArt.h"

namespace bake {

/// What the resources know of the cases without loading one: the home screen's tiles, and one sample of each
/// game for the debug panel.
class Catalogue {
 public:
  explicit Catalogue(Project& project) : _project(project) {}

  /// Call in the order of the cases' numbers.
  void Add(const Case& added, CaseArt& art);
  void Write() const;

 private:
  struct Tile {
    CaseId id;
    std::string picture, blurred;
  };

  void AddTile(const Case& added, CaseArt& art);
  void AddSamples(const Case& added, CaseArt& art);

  Project& _project;
  std::vector<Tile> _tiles;
  std::vector<std::string> _samples;
  std::set<LevelKind> _sampledLevels;
  std::set<MiniGameKind> _sampledMiniGames;
};

}  // namespace bake
