/*
 * Keeps listeners and callbacks by event class and publishes each event by its dynamic type. A
 * handler for a base class therefore doesn't hear a derived event, and the casts inside the stored
 * handlers rely on that exact match.
 */
#include "tools/events/EventManager.h"

#include <algorithm>

namespace Sablecrest {

void EventManager::AddListener(IListener& listener) {
  for (const EventHandler& handler : listener.Handlers()) {
    if (handler.refusal) throw std::invalid_argument("方法: " + handler.name + handler.refusal);
    auto& registrations = listenerDic[handler.eventType];
    auto own =
        std::ranges::find_if(registrations, [&](const auto& entry) { return entry.listener == &listener; });
    // Inserting may move the vector's storage, so the iterator is taken anew. Further methods for
    // the same class join this one entry.
    if (own == registrations.end()) own = registrations.insert(own, {&listener, {}});
    own->handlers.push_back(handler);
  }
}

void EventManager::RemoveListener(IListener& listener) {
  for (auto& [type, registrations] : listenerDic) {
    // Also sweeps out listeners that have been destroyed, whose reference is null by now.
    std::erase_if(registrations,
                  [&](const auto& entry) { return !entry.listener || entry.listener == &listener; });
  }
}

void EventManager::RemoveCallback(std::type_index eventType, const Owner& owner) {
  const auto found = actionDic.find(eventType);
  if (found == actionDic.end()) return;
  found->second.Disconnect(owner);
  if (found->second.empty()) actionDic.erase(found);
}

void EventManager::Call(Event& event) {
  // A copy, since a handler may add and remove listeners.
  for (const auto registrations = listenerDic[typeid(event)];
       const auto& [listener, handlers] : registrations) {
    for (const EventHandler& handler : handlers) {
      // Tested before each handler, since an earlier one may have destroyed the listener.
      if (listener) handler.invoke(*listener, event);
    }
  }
  // Looked up after the handlers have run, so a callback that one of them adds hears this event
  // too.
  if (const auto found = actionDic.find(typeid(event)); found != actionDic.end()) found->second.Emit(event);
}

}  // namespace Sablecrest
