/*
 * Shows one state's nodes and hides those of the others, looking states up by name where needed.
 * The first match wins if names repeat.
 */
#include "tools/ui/ToggleState.h"

#include <algorithm>

using Sablecrest::ToggleStateBehaviour;
REGISTER_TYPE(ToggleStateBehaviour);

namespace Sablecrest {

void ToggleState::Toggle(const State& state) {
  _current = state;
  const auto& shown = _current.showObjects;
  // Nodes are reached through the listed states, so one that belongs to none of them is left as it
  // was.
  for (const State& any : states) {
    for (const Ref<Node>& node : any.showObjects) {
      // A node shared by several states stays visible if the chosen one lists it.
      if (node) node->SetActive(std::find(shown.begin(), shown.end(), node.get()) != shown.end());
    }
  }
}

void ToggleState::Toggle(std::string_view name) {
  if (const auto found = std::ranges::find(states, name, &State::name); found != states.end()) Toggle(*found);
}

ToggleState::State ToggleState::operator[](std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? State{} : *found;
}

void ToggleStateBehaviour::OnCreate() {
  if (!toggleState.states.empty()) toggleState.Toggle(toggleState.states.front());
}

}  // namespace Sablecrest
