/*
 * Builds states through chained setters and moves the machine between them. Tick runs the current
 * state's Stay, then tries the machine's conditions and after them the state's own; the first that
 * holds goes to SetName, which runs Exit and then Enter.
 */
#include "tools/StateManager.h"

#include <stdexcept>

namespace Sablecrest {

State& State::OnEnter(Action action) {
  Enter = std::move(action);
  return *this;
}

State& State::OnStay(Action action) {
  Stay = std::move(action);
  return *this;
}

State& State::OnExit(Action action) {
  Exit = std::move(action);
  return *this;
}

State& State::AddCondition(std::string status, Condition condition) {
  conditions.emplace_back(std::move(status), std::move(condition));
  return *this;
}

void StateManager::SetName(const std::string& name) {
  const auto found = dic.find(name);
  if (found == dic.end() || (current && current->Name == name)) return;
  // Shared pointers keep both states alive even if Exit or Enter calls Clear.
  const std::shared_ptr<State> next = found->second;
  if (const auto leaving = current) Invoke(leaving->Exit);
  Invoke(next->Enter);
  // Set last, so Exit and Enter both run while Name still gives the old state.
  current = next;
}

void StateManager::AddStatus(const std::string& name, State state) {
  // Makes the state's name match its key, since SetName and Tick compare against it.
  state.Name = name;
  if (!dic.emplace(name, std::make_shared<State>(std::move(state))).second) {
    throw std::invalid_argument("there is already a state " + name);
  }
}

void StateManager::AddCondition(std::string status, Condition condition) {
  conditions.emplace_back(std::move(status), std::move(condition));
}

void StateManager::Tick() {
  const std::shared_ptr<State> staying = current;
  if (!staying) return;
  Invoke(staying->Stay);
  for (const auto& [name, holds] : conditions) {
    // Stay may have changed the state, so `current` is read afresh. A condition for the current
    // state is passed over; otherwise it would end the search without a move.
    if (name != current->Name && holds()) return SetName(name);
  }
  for (const auto& [name, holds] : current->conditions) {
    if (holds()) return SetName(name);
  }
}

void StateManager::Clear() {
  dic.clear();
  conditions.clear();
}

}  // namespace Sablecrest
