/*
 * Reads a dialogue's grants and opening scene, then its steps in order, each of them words that
 * someone says or a change of scene. ReadDialogue chooses the reader for a step by its key, and
 * ReadLine hands each language to ReadSpeech, which turns the markup into tags and checks the
 * length. Mistakes are reported on the YAML node they concern.
 */
#include "bake/cases/read/StoryReader.h"

#include <fmt/format.h>

#include "bake/cases/read/Names.h"

namespace bake {
namespace {

constexpr size_t kMostLetters = 150;
constexpr size_t kMostHanzi = 60;
constexpr size_t kMostCards = 2;

/// One language of a line, its *emphasis* turned into tags.
std::string ReadSpeech(const Yaml& yaml, size_t limit) {
  constexpr std::string_view kPlayerName = "{PlayerName}";
  constexpr size_t kTypicalNameLength = 6;

  const std::string written = yaml.String();
  std::string text;
  size_t stars = 0;
  // Going byte by byte cannot split a Chinese character, since no byte of a multi-byte UTF-8
  // character equals '*'.
  for (const char byte : written) {
    if (byte != '*') {
      text += byte;
    } else {
      text += stars++ % 2 == 0 ? "<b><color=#a8323a>" : "</color></b>";
    }
  }
  if (stars % 2 != 0) yaml.Error("an *emphasis is not closed");

  // The limit is for what the player sees, so stars do not count and the name's placeholder counts
  // as 6 characters instead of 12: "Hi *{PlayerName}*" has 17, less 2 stars and less 6 makes 9.
  size_t length = CountCharacters(written) - stars;
  if (written.find(kPlayerName) != std::string::npos) length -= kPlayerName.size() - kTypicalNameLength;
  if (length > limit) yaml.Error(fmt::format("this line has {} characters; {} fit", length, limit));
  return text;
}

Line ReadLine(const Yaml& yaml) {
  Line line{.speaker = {yaml.Key() == "narrator" ? "" : yaml.Key(), yaml.Where()},
            .text = {.where = yaml.Where()}};
  // The optional parts come off the ends first, so that two texts remain: four parts lose the map,
  // then the expression.
  std::vector<Yaml> parts = yaml.Items();
  if (!parts.empty() && parts.back().IsMap()) {
    parts.back().AllowKeys({"show"});
    line.cards = ReadNames(parts.back()["show"]);
    if (line.cards.size() > kMostCards) yaml.Error(fmt::format("a line shows at most {} cards", kMostCards));
    parts.pop_back();
  }
  if (parts.size() == 3) {
    line.expression = parts.front().String();
    if (!line.speaker) yaml.Error("the narrator has no expressions");
    parts.erase(parts.begin());
  }
  if (parts.size() == 2) {
    line.text.en = ReadSpeech(parts[0], kMostLetters);
    line.text.zh = ReadSpeech(parts[1], kMostHanzi);
  } else {
    yaml.Error(
        R"(expected [expression, "English", "中文", {show: [clues]}]; the first and last are optional)");
  }
  return line;
}

Background ReadBackground(const Yaml& yaml) {
  if (yaml.IsList() && yaml.Size() == 2) return {ReadName(yaml[0]), yaml[1].Number()};
  return {ReadName(yaml)};
}

}  // namespace

Dialogue ReadDialogue(const Yaml& yaml) {
  yaml.AllowKeys({"scene", "gives", "reveals", "unlocks", "plays", "lines"});
  Dialogue dialogue{.id = ReadId(yaml),
                    .background = ReadBackground(yaml["scene"]),
                    .gives = ReadNames(yaml["gives"]),
                    .reveals = ReadNames(yaml["reveals"]),
                    .unlocks = ReadOptionalName(yaml["unlocks"]),
                    .plays = ReadOptionalName(yaml["plays"])};
  for (const Yaml& step : yaml["lines"].Items()) {
    if (!step.IsMap() || step.Size() != 1) {
      step.Error("a step is 'person: [...]' or 'scene: room'");
    } else if (step["scene"]) {
      // This key is tested before ReadLine sees the step, so no speaker can be called "scene".
      dialogue.steps.emplace_back(ReadBackground(step["scene"]));
    } else {
      dialogue.steps.emplace_back(ReadLine(step.Entries().front()));
    }
  }
  if (dialogue.steps.empty() || !std::holds_alternative<Line>(dialogue.steps.front())) {
    yaml.Error("a dialogue's lines begin with something said");
  }
  return dialogue;
}

}  // namespace bake
