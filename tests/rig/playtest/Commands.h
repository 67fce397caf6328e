#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rig/Monkey.h"
#include "rig/Rig.h"

class Arguments;

/// The commands that `playtest` takes, one a line.
class Commands {
 public:
  explicit Commands(Rig& rig);

  /// Gives the command's value, null for most. Throws when it fails.
  Json Run(std::string_view line);

 private:
  void AddAction(const std::string& name, std::function<void(Arguments&)> action);
  void AddQuery(const std::string& name, std::function<Json(Arguments&)> query);

  Monkey _monkey;
  std::map<std::string, std::function<Json(Arguments&)>> _commands;
};
