/*
 * Tracks a case's dialogues in two stored id lists, one of those waiting and one of those
 * finished. Ready appends to the first and Complete moves the id to the second;
 * GetAutoPlayDialogue compares the two to pick what CheckDialogue plays next. Grant turns a
 * dialogue into clues, features and an unlocked level through CaseClueManager and the store, and
 * CheckAllDialogue repeats it from saved progress. Init must come first, since the stored keys are
 * built from the case it sets.
 */
#include "cases/progress/CaseDialogueManager.h"

#include <algorithm>

#include "cases/progress/CaseClueManager.h"
#include "core/EventHelper.h"
#include "core/EventManager.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/ui/UIPanelHelper.h"
#include "platform/base/Strings.h"
#include "platform/device/Store.h"

namespace {

template <class T>
Ref<T> FindById(const std::vector<Ref<T>>& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, [](const Ref<T>& item) { return item->Id(); });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

void CaseDialogueManager::Init(Ref<CaseConfig> caseConfig, Ref<LevelList> levelList) {
  _caseConfig = std::move(caseConfig);
  _levelList = std::move(levelList);
  _dialogueList = _caseConfig->dialogueList;
  // Dispose removes this by the same name and owner, so the two have to stay paired.
  EventManager::Instance()->AddListener(
      EnumName(DialogueCompleteEventType::PushGameIndex), this,
      [this](const std::string&, const Args& args) { PushGameIndexHandler(args); });
}

void CaseDialogueManager::Dispose() {
  EventManager::Instance()->RemoveListener(EnumName(DialogueCompleteEventType::PushGameIndex), this);
}

void CaseDialogueManager::Ready(const std::string& dialogueId) {
  if (!GetDialogueById(dialogueId)) return;
  PrefsUtil::AddStringListValue(PrefsKeys::CaseDialogueReady(_caseConfig->Id()), dialogueId);
}

void CaseDialogueManager::Complete(const std::string& dialogueId) {
  if (!GetDialogueById(dialogueId)) return;
  // Added before it is removed, since an id in both lists still counts as seen in
  // GetAutoPlayDialogue.
  PrefsUtil::AddStringListValue(PrefsKeys::CaseDialogueComplete(_caseConfig->Id()), dialogueId);
  PrefsUtil::RemoveStringListValue(PrefsKeys::CaseDialogueReady(_caseConfig->Id()), dialogueId);
  app().store().Save();
}

PanelResult CaseDialogueManager::PlayDialogue(Ref<DialogueConfig> dialogueConfig, bool isReplay) {
  return UIPanelHelper::Instance()->PushDialogue(std::move(dialogueConfig), isReplay);
}

void CaseDialogueManager::PlayThen(Ref<DialogueConfig> dialogueConfig, Action onPop) {
  PlayDialogue(std::move(dialogueConfig), false)->onPop.Connect(this, [onPop](const Args&) {
    Invoke(onPop);
  });
}

Ref<DialogueConfig> CaseDialogueManager::GetAutoPlayDialogue() const {
  if (!_dialogueList || _dialogueList->list.empty()) return nullptr;
  const auto complete = PrefsUtil::GetStringList(PrefsKeys::CaseDialogueComplete(_caseConfig->Id()));
  std::vector<std::string> pending;
  for (const std::string& id : PrefsUtil::GetStringList(PrefsKeys::CaseDialogueReady(_caseConfig->Id()))) {
    // An id can be ready although complete, because granting a clue again may make its dialogue
    // ready again. With ready a, b, a and complete b, only a stays pending, once.
    const bool seen = std::ranges::count(complete, id) > 0 || std::ranges::count(pending, id) > 0;
    if (!seen && GetDialogueById(id)) pending.push_back(id);
  }
  LogUtils::Log("CaseDialogue Ready: " + Strings::Join(pending, ",") +
                "   Complete: " + Strings::Join(complete, ","));
  if (!pending.empty()) return GetDialogueById(pending.front());
  // The opening dialogue needs no ready entry: with none pending, it is offered as long as nothing
  // has been completed.
  return complete.empty() ? _dialogueList->list.front() : nullptr;
}

bool CaseDialogueManager::CheckDialogue(Action onPop) {
  const Ref<DialogueConfig> dialogue = GetAutoPlayDialogue();
  // Copied rather than moved, as the return below still tests it.
  if (dialogue) PlayThen(dialogue, std::move(onPop));
  return static_cast<bool>(dialogue);
}

void CaseDialogueManager::Grant(const DialogueConfig& dialogue) {
  CaseClueManager& clues = *CaseClueManager::Instance();
  for (const auto& clue : dialogue.collectionClueList) clues.CollectionClue(clue);
  for (const auto& feature : dialogue.specialFeaturesList) clues.CollectionSpecialFeatures(feature);
  // CaseRules::IsLevelUnlocked looks for this 1. Writing it again changes nothing, which suits the
  // repeats of CheckAllDialogue.
  if (dialogue.unlockLevelConfig)
    app().store().SetInt(PrefsKeys::LevelUnlock(dialogue.unlockLevelConfig->Id()), 1);
}

void CaseDialogueManager::CheckAllDialogue() {
  for (const std::string& id : PrefsUtil::GetStringList(PrefsKeys::CaseDialogueComplete(_caseConfig->Id()))) {
    if (const auto dialogue = GetDialogueById(id)) Grant(*dialogue);
  }
  const CaseClueManager& clues = *CaseClueManager::Instance();
  // Both lists are fetched before the first of these grants, so clues that the grants add are not
  // visited in this pass.
  for (const auto& clueIds : {clues.GetUnlockClueIdList(), clues.GetSuspectsClueChatIdList()}) {
    for (const std::string& id : clueIds) {
      if (const auto dialogue = GetDialogueByClueId(id)) Grant(*dialogue);
    }
  }
}

Ref<DialogueConfig> CaseDialogueManager::GetDialogueById(const std::string& dialogueId) const {
  return _dialogueList ? FindById(_dialogueList->list, dialogueId) : nullptr;
}

Ref<DialogueConfig> CaseDialogueManager::GetDialogueByClueId(const std::string& clueId) const {
  const Ref<ClueConfig> clue = FindById(_caseConfig->clueList->list, clueId);
  // The first matching kind decides, even when its dialogue is null; the collection dialogue is
  // only for clues of none of these kinds.
  if (const auto identifiable = clue.As<IdentifiableClue>()) return identifiable->unlockDialogue;
  if (const auto analyzable = clue.As<AnalyzableClue>()) return analyzable->resultDialogueConfig;
  if (const auto suspect = clue.As<SuspectsClue>()) return suspect->chatDialogue;
  return clue ? clue->collectionDialogueConfig : nullptr;
}

void CaseDialogueManager::PushGameIndexHandler(const Args& args) {
  // A missing argument, one that is not exactly an int, or a position outside the list throws
  // here; EventManager::Send runs the handler under its guard.
  UIPanelHelper::Instance()->PushGame(_levelList->list.at(args.at(0).Get<int>()), true);
}
