/*
 * Maps each command's name to a function that reads its own arguments and acts on the rig. Run
 * looks the name up, calls the function and checks that the line is used up. Actions are stored as
 * queries that answer null, so there is one table for both.
 */
#include "rig/playtest/Commands.h"

#include "rig/game/Bot.h"
#include "rig/playtest/Arguments.h"

// The functions keep references to the rig and to this object, so the rig must outlive it and it
// must stay where it is.
Commands::Commands(Rig& rig) : _monkey(rig, rig.options.seed) {
  AddAction("launch", [&](Arguments&) { rig.Launch(); });
  AddAction("quit", [&](Arguments&) { rig.Quit(); });
  AddAction("kill", [&](Arguments&) { rig.Kill(); });
  AddAction("wait", [&](Arguments& in) { rig.Wait(in.Number()); });
  AddAction("away", [&](Arguments& in) { rig.Away(in.Number()); });
  AddAction("offline", [&](Arguments&) { rig.SetOnline(false); });
  AddAction("online", [&](Arguments&) { rig.SetOnline(true); });

  // "tap 10 20" touches a point; anything else is taken whole as a name, spaces included.
  AddAction("tap", [&](Arguments& in) { in.IsPoint() ? rig.Tap(in.Point()) : rig.Tap(in.Rest()); });
  AddAction("drag", [&](Arguments& in) {
    // Read in its own statement, because the order in which call arguments are evaluated is not
    // fixed.
    const Vec2 from = in.Point();
    rig.Drag(from, in.Point());
  });
  AddAction("pinch", [&](Arguments& in) {
    const Vec2 center = in.Point();
    rig.Pinch(center, static_cast<float>(in.Number()));
  });
  AddAction("type", [&](Arguments& in) { rig.Type(in.Rest()); });
  AddAction("solve", [&](Arguments& in) { Bot(rig).Solve(static_cast<int>(in.Number())); });
  AddAction("monkey", [this](Arguments& in) { _monkey.Play(static_cast<int>(in.Number())); });

  AddQuery("stack", [&](Arguments&) {
    const std::vector<std::string> names = rig.Stack();
    return Json(Json::Array(names.begin(), names.end()));
  });
  AddQuery("tree", [&](Arguments&) { return rig.Tree(); });
  AddQuery("events", [&](Arguments&) { return Json(rig.Events()); });
  AddQuery("get", [&](Arguments& in) { return rig.Get(in.Rest()); });
  AddAction("set", [&](Arguments& in) {
    const std::string key = in.Word();
    rig.Set(key, Json::Parse(in.Rest()));
  });
  AddAction("shot", [&](Arguments& in) { rig.Shot(in.Rest()); });
}

Json Commands::Run(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = _commands.find(name);
  if (command == _commands.end()) throw std::invalid_argument("there is no command " + name);
  Json value = command->second(arguments);
  // The command has already run when leftover words are reported.
  if (!arguments.empty()) throw std::invalid_argument(name + " has no use for " + arguments.Rest());
  return value;
}

void Commands::AddAction(const std::string& name, std::function<void(Arguments&)> action) {
  AddQuery(name, [action = std::move(action)](Arguments& arguments) {
    action(arguments);
    return Json();
  });
}

void Commands::AddQuery(const std::string& name, std::function<Json(Arguments&)> query) {
  // A name that is already in the table keeps its first function.
  _commands.emplace(name, std::move(query));
}
