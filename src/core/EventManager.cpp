/*
 * Keeps listeners by event name and calls them one by one, each under a guard. A count of the
 * sends under way, which may nest, makes a removal during a send blank the owner instead of
 * erasing; AddListener clears such entries once no send is running.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/LogUtils.h"

void EventManager::AddListener(const std::string& type, Owner owner, EventDelegate eventDelegate) {
  std::vector<Listener>& listeners = _listeners[type];
  if (_sendsUnderWay == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
  listeners.push_back({std::move(owner), std::move(eventDelegate)});
}

void EventManager::RemoveListener(const std::string& type, const Owner& owner) {
  const auto entry = _listeners.find(type);
  if (entry == _listeners.end()) return;
  const auto found = std::ranges::find(entry->second, owner, &Listener::owner);
  if (found == entry->second.end()) return;
  // Erasing it in the middle of a send would shift the next listener into its place, unheard.
  if (_sendsUnderWay > 0) {
    found->owner = nullptr;
  } else {
    entry->second.erase(found);
  }
}

void EventManager::Send(const std::string& type, const Args& args) {
  LogUtils::Log("Send type: " + type + "  ");
  const auto entry = _listeners.find(type);
  if (entry == _listeners.end()) return Log::Warning("EventManager没有地方监听这个事件：" + type);

  ++_sendsUnderWay;
  // The size is read anew each round, because a handler may add listeners.
  for (std::size_t i = 0; i < entry->second.size(); ++i) {
    // A copy, as a handler that adds a listener can move the vector's storage while its own call
    // is running.
    const Listener listener = entry->second[i];
    if (listener.owner) app().Guard([&] { listener.call(type, args); });
  }
  --_sendsUnderWay;
}
