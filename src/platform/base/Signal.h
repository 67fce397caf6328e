#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

using Action = std::function<void()>;

/// An event whose listeners are called in the order they connected, each for as long as its owner lives.
template <class... Args>
class Signal {
 public:
  void Connect(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
    _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
  }

  void Disconnect(const Owner& owner) {
    for (const auto& slot : _slots) {
      if (slot->owner == owner) slot->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& slot : std::exchange(_slots, {})) slot->owner = nullptr;
  }

  /// Listeners that connect meanwhile hear the next one. A listener may destroy the signal.
  void Emit(Args... args) const {
    for (const auto slots = _slots; const auto& slot : slots) {
      if (slot->owner) slot->listener(args...);
    }
  }

  bool empty() const {
    for (const auto& slot : _slots) {
      if (slot->owner) return false;
    }
    return true;
  }

 private:
  struct Slot {
    Owner owner;
    std::function<void(Args...)> listener;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
};

/// Calls an action that may be absent.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

/// An action that does nothing once its owner has gone: for handing to something that may outlive the owner.
inline Action Owned(Owner owner, Action action) {
  return [owner = std::move(owner), action = std::move(action)] {
    if (owner) Invoke(action);
  };
}

/// The same for an action that is given something.
template <class Param, class... Params>
std::function<void(Param, Params...)> Owned(Owner owner, std::function<void(Param, Params...)> action) {
  return [owner = std::move(owner), action = std::move(action)](Param param, Params... params) {
    if (owner) Invoke(action, std::forward<Param>(param), std::forward<Params>(params)...);
  };
}
