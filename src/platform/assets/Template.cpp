/*
 * Builds nodes from a kept JSON tree, with the bundle resolving its references.
 */
#include "platform/assets/Template.h"

#include "platform/assets/Bundle.h"
#include "platform/base/TypeName.h"
#include "platform/scene/NodeBuilder.h"

Template::Template(Json tree, Bundle& bundle) : _tree(std::move(tree)), _bundle(&bundle) {}

Node& Template::Instantiate(Node& parent) const {
  Node& root = NodeBuilder::Build(_tree, parent, *_bundle);
  if (root.name.empty()) root.name = assetName();
  return root;
}

void Template::Reject(Node& root, const std::type_info& wanted) const {
  // The tree already hangs under its parent when the component proves missing, so it is taken down
  // before the throw.
  root.SetActive(false);
  root.Destroy();
  throw DataError("the root of the template " + assetName() + " has no " + TypeName(wanted));
}
