#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// One of the cases that the game knows.
struct CaseId {
  static constexpr int kCount = 12;

  static std::optional<CaseId> FromFolderName(std::string_view name);

  /// Its member of the game's `CaseName`.
  std::string Member() const;
  /// The member in lower case, which names its folder and its assets.
  std::string Name() const;
  std::string Folder() const { return "cases/" + Name(); }
  std::string BundleName() const { return "case_" + Name(); }
  /// The text key of its title, which the resources hold.
  std::string TitleKey() const { return "case/" + Name() + "/title"; }
  /// How many levels the game's star table has for it.
  int LevelCount() const;
  /// Whether it is in the package; the others are downloaded, and their voices apart from them.
  bool IsShipped() const { return number < 3; }

  int number = 0;
};

}  // namespace bake
