/*
 * Builds node trees in two steps: the nodes and their components are made first, and component
 * fields are loaded or copied only afterwards, so that a reference can name something made later
 * than its holder. Create and RefreshShown run last, once the whole tree is wired. Names in
 * template data are looked up from the component's node outwards to the root being built, while a
 * clone maps each original to its copy through `_copies`.
 */
#include "platform/scene/NodeBuilder.h"

#include <fmt/core.h>

namespace {

/// Runs `step`, and puts the place in the content before any mistake it finds.
template <class Step>
void At(const Json& nodeData, const Node& node, Step step) {
  try {
    step();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}: {}", nodeData["@"].ToText(), node.name, error.what()));
  }
}

// The cast is tested before the release, so the object still has an owner when this throws.
std::unique_ptr<Component> AsComponent(std::unique_ptr<Described> object) {
  if (!dynamic_cast<Component*>(object.get())) throw DataError("a configuration cannot be put on a node");
  return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

// The node itself is tried before its components, and these in the order they are held, so the
// first that fits wins.
Object* Accept(Node& node, Resolver::Cast cast) {
  if (Object* match = cast(&node)) return match;
  for (const auto& component : node.components()) {
    if (Object* match = cast(component.get())) return match;
  }
  return nullptr;
}

// Searches breadth first, so the match nearest to `scope` wins. A node with the right path but
// nothing that `cast` accepts does not end the search.
Object* FindBelow(Node& scope, std::string_view path, Resolver::Cast cast) {
  // A template wires many references by name as it is built, and each looks through much of it.
  thread_local std::vector<Node*> queue;
  queue.assign(1, &scope);
  // Goes by index because the queue grows, and may move its storage, inside the loop.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* named = queue[i]->Find(path);
    if (Object* match = named ? Accept(*named, cast) : nullptr) return match;
    for (int c = 0; c < queue[i]->childCount(); ++c) queue.push_back(&queue[i]->child(c));
  }
  // The scope's own name comes last, so a node below it with the same name takes precedence.
  return scope.name == path ? Accept(scope, cast) : nullptr;
}

void CollectChildrenFirst(Node& node, std::vector<Component*>& components) {
  for (int i = 0; i < node.childCount(); ++i) CollectChildrenFirst(node.child(i), components);
  for (const auto& component : node.components()) components.push_back(component.get());
}

}  // namespace

Node& NodeBuilder::Build(const Json& tree, Node& parent, Resolver& assets) {
  NodeBuilder builder;
  builder._assets = &assets;
  builder._root = &parent.AddChild("");
  try {
    builder.BuildNode(tree, *builder._root);
    // Waits until every node exists, since a field may refer to a node that comes later in the
    // data.
    for (const Unwired& unwired : builder._unwired) builder.Wire(unwired);
  } catch (const DataError&) {
    // Detach hands over ownership and the result is dropped, which destroys the half-built tree
    // before any Create has run.
    builder._root->Detach();
    throw;
  }
  CreateComponents(*builder._root);
  return *builder._root;
}

void NodeBuilder::BuildNode(const Json& data, Node& node) {
  At(data, node, [&] {
    const auto read = [&](std::string_view key, auto& field) {
      // A null value leaves the field at its default.
      if (const Json& value = data[key]; !value.isNull()) field::Read(field, value, *this);
    };
    read("name", node.name);
    read("tag", node.tag);
    read("active", node._active);
    read("anchorMin", node._placement.anchorMin);
    read("anchorMax", node._placement.anchorMax);
    read("pivot", node._placement.pivot);
    read("pos", node._placement.position);
    read("size", node._placement.sizeDelta);
    read("scale", node._placement.scale);
    read("rotation", node._placement.rotation);
    // This can only turn the flag off: a node that was not shown stays so even if the data makes
    // it active.
    node._shown = node._shown && node._active;

    const Json& components = data["components"];
    if (components.isNull()) return;
    for (const Json& fields : components.AsArray()) {
      // Keeps pointers into the template's data, which must stay in place until Build has wired
      // the last entry.
      _unwired.push_back({&node.Attach(AsComponent(Types::Make(fields["type"].AsString()))), &fields, &data});
    }
  });
  // Children are built outside At, so a mistake in one is reported with its own place alone and
  // not again for each ancestor.
  const Json& children = data["children"];
  if (children.isNull()) return;
  for (const Json& child : children.AsArray()) BuildNode(child, node.AddChild(""));
}

void NodeBuilder::Wire(const Unwired& unwired) {
  // Must be set before Load, whose lookups come back through FindInScene and start from this node.
  _wiring = &unwired.component->node();
  At(*unwired.nodeData, *_wiring, [&] { Fields::Of(*unwired.component).Load(*unwired.fields, *this); });
}

Object* NodeBuilder::FindInScene(std::string_view name, Cast cast) {
  if (name == ".") return Accept(*_wiring, cast);
  if (name.starts_with("./")) return FindBelow(*_wiring, name.substr(2), cast);
  // Widens the search one ancestor at a time and stops after `_root`, so names never reach outside
  // the new tree. For a component on Button in Panel, "Label" is sought below Button, then below
  // all of Panel, and so on up.
  for (Node* scope = _wiring; scope != _root->parent(); scope = scope->parent()) {
    if (Object* match = FindBelow(*scope, name, cast)) return match;
  }
  return nullptr;
}

Node& Node::Clone(Node& newParent) const { return NodeBuilder::Clone(*this, newParent); }

Node& NodeBuilder::Clone(const Node& original, Node& parent) {
  // Otherwise the copy would become part of the tree that CloneNode is walking, and would itself
  // be copied.
  if (parent.IsWithin(original))
    throw std::logic_error("a node cannot be copied into itself: " + original.Path());
  NodeBuilder builder;
  Node& root = parent.AddChild(original.name);
  builder.CloneNode(original, root);
  // Runs after the whole tree is copied, so that Counterpart knows every node and component in it.
  for (const auto& [from, to] : builder._componentCopies)
    Fields::Of(*to).CopyFrom(Fields::Of(*from), builder);
  CreateComponents(root);
  return root;
}

void NodeBuilder::CloneNode(const Node& original, Node& copy) {
  _copies[&original] = &copy;
  copy.tag = original.tag;
  copy._placement = original._placement;
  copy._active = original._active;
  copy._shown = copy._shown && copy._active;
  for (const auto& component : original._components) {
    Component& twin = copy.Attach(AsComponent(Types::MakeAnother(*component)));
    _copies[component.get()] = &twin;
    _componentCopies.emplace_back(component.get(), &twin);
  }
  for (const auto& child : original._children) CloneNode(*child, copy.AddChild(child->name));
}

// A reference to something inside the cloned tree moves to its copy. One that points outside, or
// null, comes back unchanged.
Object* NodeBuilder::Counterpart(Object* original) {
  const auto found = _copies.find(original);
  return found == _copies.end() ? original : found->second;
}

void NodeBuilder::CreateComponents(Node& root) {
  // Children first, so that a component can use the parts below it as soon as it is created.
  std::vector<Component*> components;
  // Gathered before any hook runs, so components that a hook adds are not visited by the loops
  // below.
  CollectChildrenFirst(root, components);
  for (Component* component : components) component->Create();
  // A second loop, so that every component has been created before the first is told whether it is
  // shown.
  for (Component* component : components) component->RefreshShown();
}
