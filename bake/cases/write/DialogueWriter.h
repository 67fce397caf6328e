#pragma once

#include "bake/cases/write/CastWriter.h"

namespace bake {

inline std::string DialogueAsset(const std::string& id) { return "Dialogue/" + id; }
/// The game tells features apart by the last part of this.
std::string TraitAsset(const Trait& trait);

/// Writes a case's dialogues with their backgrounds, voices and title animation.
class DialogueWriter {
 public:
  DialogueWriter(const Case& written, Project& project, CaseArt& art, Shelf& shelf, CastWriter& cast)
      : _case(written), _project(project), _art(art), _shelf(shelf), _cast(cast) {}

  /// Returns the paths of their configurations, in order.
  std::vector<std::string> WriteAll();

 private:
  std::string Write(const Dialogue& dialogue, size_t index);
  void SetGrants(nlohmann::json& config, const Dialogue& dialogue) const;
  nlohmann::json Talk(const Line& line, const std::string& textName);
  /// The plain sprite; `pair`, where given, gets the `LanguageImage` of a picture that differs by language.
  std::string AddBackground(const Background& background, nlohmann::json* pair = nullptr);
  void AddVoices(const Line& line, const Dialogue& dialogue, size_t index, size_t step);
  std::string AddTitleAnimation();

  const Case& _case;
  Project& _project;
  CaseArt& _art;
  Shelf& _shelf;
  CastWriter& _cast;
  /// Those that no line has claimed yet.
  std::vector<std::string> _recordings;
};

}  // namespace bake
