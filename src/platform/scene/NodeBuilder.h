#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"

/// Makes a tree of nodes from a template's data or from another tree, and wires it before any hook runs.
class NodeBuilder final : private Resolver {
 public:
  /// `assets` finds the assets that the data names.
  static Node& Build(const Json& tree, Node& parent, Resolver& assets);
  static Node& Clone(const Node& original, Node& parent);

 private:
  struct Unwired {
    Component* component;
    const Json* fields;
    const Json* nodeData;
  };

  void BuildNode(const Json& data, Node& node);
  void Wire(const Unwired& unwired);
  void CloneNode(const Node& original, Node& copy);
  static void CreateComponents(Node& root);

  Object& FindAsset(const Json& reference) override { return _assets->FindAsset(reference); }
  Object* FindInScene(std::string_view name, Cast cast) override;
  Object* Counterpart(Object* original) override;

  Resolver* _assets = nullptr;
  Node* _root = nullptr;
  /// The node of the component being wired.
  Node* _wiring = nullptr;
  std::vector<Unwired> _unwired;
  std::vector<std::pair<Component*, Component*>> _componentCopies;
  std::unordered_map<const Object*, Object*> _copies;
};
