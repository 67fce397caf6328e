#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "tools/Single.h"

namespace Sablecrest {

/// Base of what the typed bus carries.
class Event {
 public:
  virtual ~Event() = default;

 protected:
  Event() = default;
};

class IListener;

/// One handler method of a listener. Write it as `EVENT_HANDLER(Class::Method)`.
struct EventHandler {
  template <class Listener, class... Parameters>
  EventHandler(std::string_view qualifiedName, void (Listener::*method)(Parameters...))
      : name(qualifiedName.substr(qualifiedName.rfind(':') + 1)) {
    if constexpr (sizeof...(Parameters) == 1) {
      Bind(method);
    } else {
      refusal = " 的参数数量不为1!";
    }
  }

  std::string name;
  /// Why the method can't be a handler; null when it can.
  const char* refusal = nullptr;
  std::type_index eventType = typeid(Event);
  std::function<void(IListener&, Event&)> invoke;

 private:
  template <class Listener, class Parameter>
  void Bind(void (Listener::*method)(Parameter)) {
    using Type = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_abstract_v<Type> || std::is_same_v<Type, Event>) {
      refusal = " 未使用可实例化参数!";
    } else if constexpr (!std::is_base_of_v<Event, Type>) {
      refusal = " 的参数未继承于Event!";
    } else {
      eventType = typeid(Type);
      invoke = [method](IListener& listener, Event& event) {
        (static_cast<Listener&>(listener).*method)(static_cast<Type&>(event));
      };
    }
  }
};

#define EVENT_HANDLER(method) ::Sablecrest::EventHandler(#method, &method)

/// An object with handler methods. One that is destroyed stops listening.
class IListener : public Object {
 public:
  virtual std::vector<EventHandler> Handlers() const = 0;
};

/// Publishes an event to whoever listens for exactly its class.
class EventManager final : public Single<EventManager> {
 public:
  /// Throws `std::invalid_argument` at the first method that can't be a handler.
  void AddListener(IListener& listener);
  void RemoveListener(IListener& listener);

  /// An owner has one callback for each class of event.
  template <class T>
  void AddListener(const Owner& owner, std::function<void(T&)> callback) {
    RemoveListener<T>(owner);
    actionDic[typeid(T)].Connect(owner, [callback](Event& event) { callback(static_cast<T&>(event)); });
  }
  template <class T>
  void RemoveListener(const Owner& owner) {
    RemoveCallback(typeid(T), owner);
  }

  /// The listeners hear of it in the order they were added, and then the callbacks.
  void Call(Event& event);

 private:
  struct Registration {
    Ref<IListener> listener;
    std::vector<EventHandler> handlers;
  };

  void RemoveCallback(std::type_index eventType, const Owner& owner);

  std::map<std::type_index, std::vector<Registration>> listenerDic;
  std::map<std::type_index, Signal<Event&>> actionDic;
};

}  // namespace Sablecrest
