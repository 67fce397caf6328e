#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"

namespace Sablecrest {

using Condition = std::function<bool()>;
/// The names of states, each with the condition that leads to it, in the order they are tried.
using Transitions = std::vector<std::pair<std::string, Condition>>;

/// One state of a `StateManager`. Its actions may be absent.
struct State {
  std::string Name;
  Action Enter, Stay, Exit;
  Transitions conditions;

  State& OnEnter(Action action);
  State& OnStay(Action action);
  State& OnExit(Action action);
  State& AddCondition(std::string status, Condition condition);
};

/// A machine of named states. It is in none until it is first given a name.
class StateManager {
 public:
  std::string Name() const { return current ? current->Name : ""; }
  /// Nothing happens for the current name or an unknown one.
  void SetName(const std::string& name);

  /// Throws `std::invalid_argument` for a name that is taken.
  void AddStatus(const std::string& name, State state);
  /// A transition from any state, tried before the state's own.
  void AddCondition(std::string status, Condition condition);
  void Tick();
  /// The current state stays.
  void Clear();

 private:
  Transitions conditions;
  std::map<std::string, std::shared_ptr<State>> dic;
  std::shared_ptr<State> current;
};

}  // namespace Sablecrest
