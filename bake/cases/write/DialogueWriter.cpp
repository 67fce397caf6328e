/*
 * Turns each dialogue into a DialogueConfig whose behaviors follow its steps, and adds the
 * backgrounds, people, texts and sounds that those steps use. The dialogues are taken in order, as
 * a dialogue's position goes into its config and into the paths of its sounds. WriteAll first
 * lists the recordings in the case's voice folder; AddVoices strikes off those it uses, and what
 * is left at the end is reported. The title animation goes with the first dialogue alone.
 */
#include "bake/cases/write/DialogueWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/cases/write/LevelWriter.h"
#include "bake/cases/write/Views.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr const char* kTitleTemplate = "Kit/CaseTitle";
constexpr Voice kNarrator{.pitch = -1, .speed = -1};

/// Sets a field of the component `type` on every node called `name`; false when there is none.
bool SetField(json& node, std::string_view name, std::string_view type, const char* field,
              const std::string& value) {
  bool found = false;
  if (node.value("name", "") == name && node.contains("components")) {
    for (json& component : node["components"]) {
      if (component.value("type", "") != type) continue;
      component[field] = value;
      found = true;
    }
  }
  if (node.contains("children")) {
    // The operator |= has no short circuit, so the search goes on after a match and reaches every
    // child.
    for (json& child : node["children"]) found |= SetField(child, name, type, field, value);
  }
  return found;
}

}  // namespace

std::string TraitAsset(const Trait& trait) { return "Feature/" + trait.suspect + "_" + trait.feature; }

std::vector<std::string> DialogueWriter::WriteAll() {
  _recordings = _project.content.Files(_case.id.Folder() + "/voice");
  std::vector<std::string> paths;
  for (const Dialogue& dialogue : _case.dialogues) paths.push_back(Write(dialogue, paths.size()));
  for (const std::string& file : _recordings)
    _project.diagnostics.Error({file}, "this recording belongs to no line");
  return paths;
}

std::string DialogueWriter::Write(const Dialogue& dialogue, size_t index) {
  const std::string asset = DialogueAsset(dialogue.id.text);
  // Stays null unless the background has a Chinese picture of its own, and only then is "bgs"
  // written beside "bg".
  json pair;
  json config = {{"type", "DialogueConfig"},
                 {"caseName", _case.id.Member()},
                 {"dialogueIndex", std::to_string(index)},
                 {"bg", AddBackground(dialogue.background, &pair)},
                 {"canReplay", !dialogue.plays}};
  if (!pair.is_null()) config["bgs"] = pair;
  if (index == 0 && _project.templates.Has(kTitleTemplate))
    config["titleAnimationPath"] = AddTitleAnimation();
  SetGrants(config, dialogue);

  json& behaviors = config["behaviors"];
  for (const auto& step : dialogue.steps) {
    // Changes of scene are counted too: after a line and a new scene, the next line is number 3,
    // and its English recording ends in ".3.en.mp3". Inserting a step therefore means renaming the
    // recordings of later lines.
    const size_t number = behaviors.size() + 1;
    if (const auto* line = std::get_if<Line>(&step)) {
      behaviors.push_back(Talk(*line, fmt::format("{}/{}", asset, number)));
      AddVoices(*line, dialogue, index, number);
    } else {
      behaviors.push_back({{"type", "Behavior_ChangeBg"}, {"bg", AddBackground(std::get<Background>(step))}});
    }
  }
  return _shelf.AddJson(asset, config);
}

void DialogueWriter::SetGrants(json& config, const Dialogue& dialogue) const {
  for (const Name& clue : dialogue.gives)
    config["collectionClueList"].push_back(_shelf.Path(ClueAsset(clue.text)));
  for (const Name& pattern : dialogue.reveals) {
    for (const Trait& trait : _case.Traits(pattern.text)) {
      config["specialFeaturesList"].push_back(_shelf.Path(TraitAsset(trait)));
    }
  }
  if (const Level* opened = _case.OpenedBy(dialogue))
    config["unlockLevelConfig"] = _shelf.Path(LevelAsset(opened->id.text));
  // The pointer's distance from the first level is an index counted from 0, unlike the levelIndex
  // that CaseWriter counts from 1.
  if (const Level* played = Find(_case.levels, dialogue.plays)) {
    config["dialogueCompleteEvent"] = {{"type", "CompleteEvent_PushGameIndex"},
                                       {"index", played - _case.levels.data()}};
  }
}

json DialogueWriter::Talk(const Line& line, const std::string& textName) {
  json talk = {{"type", "Behavior_Talk"}};
  const Person* speaker = Find(_case.people, line.speaker);
  if (speaker) talk["person"] = _cast.Add(*speaker);

  // The expression's tag goes into a copy, because AddVoices speaks the words of the line itself
  // and must not get the tag. An empty text stays empty.
  Text text = line.text;
  if (speaker && _art.portraits().HasExpression(line.expression)) {
    _cast.AddExpression(*speaker, line.expression);
    const std::string tag = fmt::format("<img={}/> ", line.expression);
    for (std::string* words : {&text.en, &text.zh}) {
      if (!words->empty()) words->insert(0, tag);
    }
  } else if (speaker && !line.expression.empty()) {
    _project.diagnostics.Error(text.where, fmt::format("there is no expression '{}'", line.expression));
  }
  talk["text"] = _shelf.AddText(textName, text);
  for (const Name& card : line.cards) talk["clueList"].push_back(_shelf.Path(ClueAsset(card.text)));
  return talk;
}

std::string DialogueWriter::AddBackground(const Background& background, json* pair) {
  const Name& name = background.name;
  // A room wins over a picture file of the same name. A name that is neither goes this way as
  // well, and the path is empty when no room is found.
  if (_art.HasRoom(name.text) || !_art.HasPictureFile(name.text)) {
    const Scene* scene = _art.FindRoom(name);
    if (!scene) return {};
    // The focus is part of the asset's name, so one room seen at two focuses gives two sprites.
    const double focus = background.focus.value_or(scene->room().focus);
    return _shelf.AddSprite(fmt::format("Background/{}@{}", name.text, focus), UprightView(*scene, focus));
  }

  const std::optional<LocalizedIllustration> picture = _art.FindPicture(name);
  if (!picture) return {};
  const std::string english =
      _shelf.AddSprite("Background/" + name.text, UprightView(picture->english.drawing));
  // A change of scene and the title's cover pass no pair, so they have room for one picture only;
  // a second one is an error there.
  if (picture->chinese && pair) {
    *pair = {
        {"image_e", english},
        {"image_c", _shelf.AddSprite("Background/zh/" + name.text, UprightView(picture->chinese->drawing))}};
  } else if (picture->chinese) {
    _project.diagnostics.Error(name.where, "only a dialogue's first scene can differ by language");
  }
  return english;
}

void DialogueWriter::AddVoices(const Line& line, const Dialogue& dialogue, size_t index, size_t step) {
  const CaseId id = _case.id;
  const Person* speaker = Find(_case.people, line.speaker);
  const Voice voice = speaker ? speaker->voice : kNarrator;
  const auto add = [&](std::string_view code, SpokenLanguage language, const std::string& words) {
    const std::string recording =
        fmt::format("{}/voice/{}.{}.{}.mp3", id.Folder(), dialogue.id.text, step, code);
    // Erasing claims the recording, and the count tells whether there was one; if not, the voice
    // speaks the words. Recordings are filed by the dialogue's id but sounds by its position, so
    // moving a dialogue changes the sound's path and not the recording's name.
    const bool isRecorded = std::erase(_recordings, recording) > 0;
    // A pack's voices are split by language, into bundles ending in "_en" and "_zh", whereas a
    // shipped case keeps both in its own bundle.
    Bundle& bundle = id.IsShipped() ? _shelf.bundle()
                                    : _project.distribution.Pack(fmt::format("{}_{}", id.BundleName(), code));
    bundle.AddSound(
        fmt::format("Assets/Case/{}/Dialogue/Audio/audio_{}/{}/{}", id.Member(), code, index, step),
        isRecorded ? Blob(_project.content.Read(recording)) : voice.Speak(words, language, line.text.where));
  };
  add("en", SpokenLanguage::English, line.text.en);
  add("zh", SpokenLanguage::Mandarin, line.text.zh);
}

std::string DialogueWriter::AddTitleAnimation() {
  // A copy of the template is filled in; a node or component that it lacks is reported against the
  // template's own file.
  json root = _project.templates.Flatten(kTitleTemplate);
  const auto set = [&](std::string_view name, std::string_view type, const char* field,
                       const std::string& value) {
    if (SetField(root, name, type, field, value)) return;
    _project.diagnostics.Error({fmt::format("ui/{}.yaml", kTitleTemplate)},
                               fmt::format("needs a node '{}' with the component {}", name, type));
  };
  set("picture", "Image", "sprite", AddBackground({_case.cover}));
  set("number", "Label", "key", fmt::format("ui/case/index_name/{}", _case.id.number));
  set("title", "Label", "key", _case.id.TitleKey());
  set("tagline", "Label", "key", _shelf.AddText("tagline", _case.tagline));

  const std::string path = "Case/Title/" + _case.id.Name();
  _shelf.bundle().AddJson(path, root);
  return path;
}

}  // namespace bake
