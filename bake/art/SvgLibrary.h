#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bake/art/Svg.h"
#include "bake/art/SvgFile.h"

namespace bake {

/// Drawings by id (props, furniture, the layers of people) and the stylesheet, inlined into whatever uses
/// them. Copying is cheap: a case copies the shared library and adds its own file.
class SvgLibrary {
 public:
  /// Empty but for the stylesheet.
  SvgLibrary(const ContentFolder& content, Diagnostics& diagnostics);

  /// Adds the definitions of every SVG file below `folder`; an id that is taken is reported.
  void AddFolder(const std::string& folder);
  /// Adds one file's definitions, which win over those already here.
  void Override(const std::string& file);

  const SvgElement* Find(const std::string& id) const;

  /// A reference ("#library.teapot") that means the library's drawing even where the document has an element
  /// of the same id. A bare "#teapot" means the document's own if it has one.
  static std::string Href(std::string_view id);

  /// The file with everything it uses inlined; an unknown reference is reported at its line.
  Svg Inline(const SvgFile& file) const;
  /// A drawing of `markup` with everything it uses inlined; an unknown reference is reported at `where`.
  Svg Compose(std::string_view markup, double width, double height, const Location& where) const;

 private:
  struct Definition;

  void Add(const std::string& file, bool overrides);
  std::string Link(std::string_view document, const Location& where, bool isWholeFile) const;

  const ContentFolder* _content;
  Diagnostics* _diagnostics;
  std::string _stylesheet;
  std::map<std::string, std::shared_ptr<const Definition>> _definitions;
};

}  // namespace bake
