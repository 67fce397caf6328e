#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Args.h"
#include "core/Singletons.h"

using EventDelegate = std::function<void(const std::string& type, const Args& args)>;

/// The bus of named events between the parts of an open case.
class EventManager final : public BaseManager<EventManager> {
 public:
  void AddListener(const std::string& type, Owner owner, EventDelegate eventDelegate);
  /// Removes the first of this owner's listeners to the event.
  void RemoveListener(const std::string& type, const Owner& owner);
  /// Calls the listeners in the order they were added, those added meanwhile included and those removed
  /// meanwhile left out.
  void Send(const std::string& type, const Args& args);

 private:
  struct Listener {
    Owner owner;
    EventDelegate call;
  };

  std::map<std::string, std::vector<Listener>> _listeners;
  int _sendsUnderWay = 0;
};
