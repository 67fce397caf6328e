/*
 * Builds a Case from the YAML of the team, the case and its story. The lists are filled in order
 * of need: suspects look up people, and levels look up clues. Bad entries are reported and reading
 * goes on, so the result can be incomplete.
 */
#include "bake/cases/read/CaseReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/cases/read/ClueReader.h"
#include "bake/cases/read/LevelReader.h"
#include "bake/cases/read/Names.h"
#include "bake/cases/read/StoryReader.h"

namespace bake {
namespace {

Person ReadPerson(const Yaml& yaml) {
  yaml.AllowKeys({"name", "look", "voice"});
  if (!yaml["look"].IsMap()) yaml.Error("a person needs a look");
  return {ReadId(yaml), Text::Read(yaml["name"]), yaml["look"], Voice::Read(yaml["voice"])};
}

Feature ReadFeature(const Yaml& yaml) {
  yaml.AllowKeys({"picture", "text"});
  return {ReadId(yaml), ReadName(yaml["picture"]), Text::Read(yaml["text"])};
}

// The first entry with an id wins and later ones are reported with its place. The list may already
// hold entries from an earlier call, so duplicates are found across calls too: a person of the
// case cannot reuse the id of a team member.
template <typename Named, typename Reader>
void ReadAll(const Yaml& map, std::vector<Named>& list, Reader read) {
  for (const Yaml& entry : map.Entries()) {
    if (const Named* earlier = Find(list, entry.Key())) {
      entry.Error(fmt::format("'{}' is already declared at {}", entry.Key(), earlier->id.where.ToString()));
    } else {
      list.push_back(read(entry));
    }
  }
}

}  // namespace

Case ReadCase(CaseId id, const ContentFolder& content) {
  const std::string file = id.Folder() + "/case.yaml";
  const Yaml yaml = content.ReadYaml(file);
  yaml.AllowKeys({"title", "tagline", "cover", "people", "features", "suspects", "clues", "levels"});
  Case result{.id = id,
              .where = {file},
              .title = Text::Read(yaml["title"]),
              .tagline = Text::Read(yaml["tagline"]),
              .cover = ReadName(yaml["cover"])};

  const Yaml team = content.ReadYaml("cases/team.yaml");
  team.AllowKeys({"people"});
  ReadAll(team["people"], result.people, ReadPerson);
  ReadAll(yaml["people"], result.people, ReadPerson);
  ReadAll(yaml["features"], result.features, ReadFeature);
  // Suspects and clues share one list, so an id must be unique among both.
  ReadAll(yaml["suspects"], result.clues,
          [&](const Yaml& entry) { return ReadSuspect(entry, result.people); });
  ReadAll(yaml["clues"], result.clues, ReadClue);
  ReadAll(yaml["levels"], result.levels, [&](const Yaml& entry) { return ReadLevel(entry, result.clues); });

  const Yaml story = content.ReadYaml(id.Folder() + "/story.yaml");
  ReadAll(story, result.dialogues, ReadDialogue);
  if (story && !story[Dialogue::kOpening]) story.Error("a story needs an 'opening'");
  // Brings the opening to the front, where Playthrough starts, and keeps the other dialogues in
  // their written order.
  std::stable_partition(result.dialogues.begin(), result.dialogues.end(),
                        [](const Dialogue& dialogue) { return dialogue.id.text == Dialogue::kOpening; });
  return result;
}

}  // namespace bake
