#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

#include "bake/core/ContentFolder.h"

namespace bake {

class Bundle;
class TranslationTable;
struct TemplateNode;

/// The templates and configurations of ui/, with styles, nested templates and shorthands flattened away.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(const ContentFolder& content);

  bool Has(const std::string& path) const { return _templates.contains(path); }
  /// The baked form of a template that is here, such as "Kit/Dialog".
  nlohmann::json Flatten(const std::string& path) const;

  /// Adds every template and configuration, and reports the art, sounds and texts they name that are not
  /// there.
  void WriteTo(Bundle& resources, const TranslationTable& texts) const;

 private:
  /// The templates and styles being merged, outermost first.
  using Trail = std::vector<const Yaml*>;

  /// What the baked values name outside themselves.
  struct References {
    std::vector<Yaml> assets, texts;
  };

  void AddStyles(const Yaml& styles);
  TemplateNode Build(const std::string& path) const;
  void Merge(TemplateNode& node, const Yaml& source, Trail& trail) const;
  void MergeNamed(TemplateNode& node, const Yaml& name, bool isStyle, Trail& trail) const;
  nlohmann::json BakeNode(const TemplateNode& node, References& references) const;
  nlohmann::json BakeValue(const Yaml& value, References& references) const;

  std::map<std::string, Yaml> _templates;
  std::map<std::string, Yaml> _configs;
  std::map<std::string, Yaml> _styles;
  Yaml _palette;
};

}  // namespace bake
