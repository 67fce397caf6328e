#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

#include "bake/core/ContentFolder.h"

namespace bake {

/// The templates and configurations of ui/, with styles, nested templates and shorthands flattened away.
class TemplateLibrary {
 public:
  TemplateLibrary(const ContentFolder& content, Diagnostics& diagnostics);

  bool Has(const std::string& path) const { return _templates.contains(path); }
  /// The baked form of a template that is here, such as "Kit/Dialog".
  nlohmann::json Flatten(const std::string& path) const;

 private:
  std::map<std::string, Yaml> _templates;
};

}  // namespace bake
