#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace Sablecrest {

/// Named groups of nodes, of which one group is shown at a time.
class ToggleState {
 public:
  struct State {
    std::string name;
    std::vector<Ref<Node>> showObjects;

    RECORD_FIELDS(name, showObjects)
  };

  std::vector<State> states;

  void Toggle(const State& state);
  /// Nothing happens for a name that no state has.
  void Toggle(std::string_view name);
  /// An empty state for a name that none has.
  State operator[](std::string_view name) const;
  const State& Current() const { return _current; }

  RECORD_FIELDS(states)

 private:
  State _current;
};

/// Puts a `ToggleState` on a node, starting in its first state.
class ToggleStateBehaviour final : public Component {
 public:
  ToggleState toggleState;

  void Toggle(std::string_view stateName) { toggleState.Toggle(stateName); }

 protected:
  void OnCreate() override;

  FIELDS(Component, toggleState)
};

}  // namespace Sablecrest
