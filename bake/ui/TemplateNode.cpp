/*
 * Applies overriding YAML to a node of a template tree. One method merges a component's fields
 * into the node's list, and the other walks down the tree to the node that an entry's key names.
 * Both report bad input through the YAML value that caused it.
 */
#include "bake/ui/TemplateNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/Strings.h"

namespace bake {
namespace {

/// The descendants of that name at the least depth that has any.
std::vector<TemplateNode*> Nearest(std::vector<TemplateNode*> level, std::string_view name) {
  std::vector<TemplateNode*> found;
  while (found.empty() && !level.empty()) {
    std::vector<TemplateNode*> below;
    // A whole level is searched before the next, so a match hides deeper nodes of that name. The
    // pointers lead into the `children` vectors and last until one of those changes size.
    for (TemplateNode* node : level) {
      for (TemplateNode& child : node->children) (child.name == name ? found : below).push_back(&child);
    }
    level = std::move(below);
  }
  return found;
}

}  // namespace

void TemplateNode::MergeComponent(const Yaml& component) {
  auto own = std::ranges::find(components, component.Key(), &Component::type);
  if (component.IsNull()) {
    if (own == components.end()) {
      component.Error(fmt::format("there is no '{0}' to remove; '{0}: {{}}' adds one", component.Key()));
    } else {
      components.erase(own);
    }
    return;
  }
  // Inserting may move the list, so the iterator is taken anew.
  if (own == components.end()) own = components.insert(own, {component.Key()});
  for (const Yaml& field : component.Entries()) {
    if (field.Key() == "type")
      field.Error("a component's field cannot be called 'type', which names its class");
    // An overriding field takes the last place, not the one of the field that it replaces; a null
    // one just disappears.
    std::erase_if(own->fields, [&](const Yaml& inherited) { return inherited.Key() == field.Key(); });
    if (!field.IsNull()) own->fields.push_back(field);
  }
}

TemplateNode* TemplateNode::FindDescendant(const Yaml& entry) {
  std::vector<TemplateNode*> found = {this};
  // For "Panel/Title", the nearest Panels are found first and then the nearest Titles beneath
  // them.
  for (const std::string_view step : Split(entry.Key(), "/")) found = Nearest(found, step);
  if (found.size() == 1) return found.front();
  entry.Error(found.empty() ? fmt::format("there is no node '{}' to merge into", entry.Key())
                            : fmt::format("several nodes are called '{0}'; write 'parent/{0}'", entry.Key()));
  return nullptr;
}

}  // namespace bake
