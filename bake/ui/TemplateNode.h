#pragma once

#include <string>
#include <vector>

#include "bake/ui/Layout.h"

namespace bake {

/// A node while styles and templates are being merged into it. Values stay YAML, so each keeps its own line.
struct TemplateNode {
  struct Component {
    std::string type;
    std::vector<Yaml> fields;
  };

  Location where;
  std::string name;
  Yaml active, tag;
  Layout layout;
  std::vector<Component> components;
  std::vector<TemplateNode> children;

  /// Adds the component named by the value's key, or merges its fields into the one here.
  /// A null component or field removes the inherited one.
  void MergeComponent(const Yaml& component);

  /// The nearest descendant that a `with` entry names, by name or by "parent/name"; reports if there is not
  /// just one.
  TemplateNode* FindDescendant(const Yaml& entry);
};

}  // namespace bake
