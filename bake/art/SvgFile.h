#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/ContentFolder.h"

namespace bake {

/// One element of an SVG file, with everything inside it as markup.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string markup;
  Location where;

  /// Empty when the element has no such attribute.
  std::string Attribute(const std::string& attribute) const;
  std::string Id() const { return Attribute("id"); }
};

/// An authored SVG file, checked to be well formed and taken apart at its top level.
struct SvgFile {
  /// Its `markup` is the whole file.
  SvgElement root;
  double width = 0, height = 0;
  /// The children of its `<defs>`.
  std::vector<SvgElement> definitions;
  /// The root's other children, in drawing order.
  std::vector<SvgElement> body;

  /// Nothing, after a report, when the file is missing or malformed.
  static std::optional<SvgFile> Load(const ContentFolder& content, const std::string& file,
                                     Diagnostics& diagnostics);
};

}  // namespace bake
