/*
 * Looks below the scene's root for a node with a fixed name, and adds one there when none is
 * found.
 */
#include "tools/Single.h"

#include "platform/scene/Scene.h"

namespace Sablecrest {

Node& SingletonNode() {
  constexpr const char* kName = "Singletons";
  Node& root = app().scene().root();
  Node* node = root.FindDescendant(kName);
  return node ? *node : root.AddChild(kName);
}

}  // namespace Sablecrest
