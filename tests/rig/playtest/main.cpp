// The test rig on standard input: one command a line, one line of JSON for each.

#include <iostream>
#include <span>

#include "platform/base/Strings.h"
#include "rig/playtest/Arguments.h"
#include "rig/playtest/Commands.h"

namespace {

// Takes the words in pairs of name and value, so an odd count fails at once. A seed that is not an
// integer falls through to the usage error.
RigOptions ReadOptions(std::span<char*> words) {
  const std::invalid_argument usage(
      "usage: playtest [--data DIR] [--seed N] [--language NAME] [--service-root URL]");
  if (words.size() % 2 != 0) throw usage;
  RigOptions options;
  for (; !words.empty(); words = words.subspan(2)) {
    const std::string_view name = words[0], value = words[1];
    if (name == "--data") {
      options.dataFolder = value;
    } else if (name == "--seed" && Strings::ParseInteger(value)) {
      options.seed = *Strings::ParseInteger(value);
    } else if (name == "--language") {
      options.language = value;
    } else if (name == "--service-root") {
      options.serviceRoot = value;
    } else {
      throw usage;
    }
  }
  return options;
}

}  // namespace

// The first failure of any kind, wrong options included, prints its reason as JSON and ends the
// run with 1.
int main(int count, char** words) {
  try {
    Rig rig(ReadOptions(std::span(words, count).subspan(1)));
    Commands commands(rig);
    for (std::string line; std::getline(std::cin, line);) {
      // A blank line gets no answer.
      if (Arguments(line).empty()) continue;
      const Json value = commands.Run(line);
      // Flushes each answer, so that a program driving this through a pipe can wait for it.
      std::cout << R"({"ok": true, "value": )" << value.Dump() << "}" << std::endl;
    }
    // The commands may have quit or killed the game already.
    if (rig.running()) rig.Quit();
    return 0;
  } catch (const std::exception& error) {
    std::cout << R"({"ok": false, "reason": )" << Json(error.what()).Dump() << "}" << std::endl;
    return 1;
  }
}
