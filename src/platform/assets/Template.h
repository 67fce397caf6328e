#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Node.h"

class Bundle;

/// An authored tree of nodes to make copies of.
class Template final : public Asset {
 public:
  Template(Json tree, Bundle& bundle);

  /// Builds the tree as the last child of `parent`, named like the template. Throws `DataError`, naming file
  /// and line, for a mistake in it; nothing is left behind then.
  Node& Instantiate(Node& parent) const;

  /// The same, giving the component of its root.
  template <class T>
  T& Instantiate(Node& parent) const {
    Node& root = Instantiate(parent);
    T* component = root.GetComponent<T>();
    if (!component) Reject(root, typeid(T));
    return *component;
  }

 private:
  [[noreturn]] void Reject(Node& root, const std::type_info& wanted) const;

  Json _tree;
  Ref<Bundle> _bundle;
};
