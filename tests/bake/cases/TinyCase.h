#pragma once

#include <memory>

#include "bake/Project.h"
#include "tests/bake/Workshop.h"

namespace bake {

/// Content with one sound little case, made of coloured squares, that has every kind of level.
class TinyCase : public Workshop {
 protected:
  TinyCase();

  /// Writes the case's case.yaml and story.yaml as those of the case `name`.
  void WriteCase(const std::string& name) const;
  /// Replaces the first `from` in a file.
  void Edit(const std::string& file, std::string_view from, std::string_view to) const;

  /// Compiles the content afresh, painting and speaking nothing, and returns the errors.
  std::vector<std::string> Compile();

  Bundle& CaseBundle() { return project->distribution.Shipped("case_xiaoshideta"); }
  std::string Bytes(const Bundle& bundle, const std::string& entry) const;
  /// A configuration or template of the case, by its path below the case's folder.
  nlohmann::json Asset(const std::string& path);

  static constexpr const char* kCase = "cases/xiaoshideta/case.yaml";
  static constexpr const char* kStory = "cases/xiaoshideta/story.yaml";
  static constexpr const char* kRoom = "art/rooms/den.yaml";

  std::unique_ptr<Project> project;
};

}  // namespace bake
