/*
 * Runs a hidden-object level: it chooses the targets, feeds them to the slots and counts them
 * until all have landed. InitDataList fills a pool, from which SetupCollection and then each find
 * draw the next target, so the pool shrinks while `_finalAvailableCollectionInfos` keeps the whole
 * list. LostItem reports a tap in stages: at once through CollectionClue and OnItemClick, then
 * again as the object sets off and as it lands. `_findCount` rises only at the landing, and
 * reaching `_count` ends the level.
 */
#include "games/levels/lost/LostGameManager.h"

#include <algorithm>

#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseRules.h"
#include "core/LogUtils.h"
#include "core/PresetConfig.h"
#include "core/Utils.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/widgets/Extensions.h"
#include "games/levels/LevelPicture.h"
#include "platform/base/Strings.h"
#include "tools/Logger.h"

REGISTER_TYPE(LostGameManager);

namespace {

/// After a find, long enough for its slot to have turned over.
constexpr double kSwipeHintDelay = 2;

/// Whether a clue object is in play. None is outside a case, where the debug panel starts levels.
bool IsOffered(const CollectionInfo& info) {
  return CaseClueManager::Instance() && CaseRules::IsClueAvailable(info);
}

}  // namespace

// The order matters. InitByTutorial switches the spare slot on or off before InitDataList, which
// only hides slots, and InitDataList may still cancel the tutorial before SetupCollection acts on
// it. The picture has to be placed before objects are looked up in it, and the gesture controller
// is set up before the tutorial pans the picture.
Routine LostGameManager::OnInit() {
  CheckTutorial();
  InitByTutorial();
  InitDataList();
  _levelObj = &LevelPicture::Place(*levelConfig->levelPrefab, *levelContent);
  levelIndex = levelConfig->levelIndex;
  HideOwnedClue();
  SetupGestureController();
  SetupCollection();
  uiElementTip->OnTip.Connect(this, [this](const Action& clickIt) { RandomTip(clickIt); });
  onFailure.Connect(this, [this] { ReportFailure(); });
  co_return;
}

// A targetTime of -1 leaves the time to the base class.
int LostGameManager::GetGameTime() const {
  return levelConfig->targetTime != -1 ? levelConfig->targetTime : LevelGameManager::GetGameTime();
}

// Sorts the level's objects into three lists and draws the targets, clues first. Outside the
// tutorial, 6 wanted from 2 clues and 10 ordinary objects gives both clues and 4 random ordinary
// ones, while 3 wanted from 5 clues gives 3 random clues and nothing ordinary.
void LostGameManager::InitDataList() {
  Infos clues;
  Infos ordinary;
  for (const Ref<CollectionInfo>& info : levelConfig->collectionInfos) {
    (!info->IsClue() ? ordinary : IsOffered(*info) ? clues : _hideCollectionInfos).push_back(info);
  }
  const int clueCount = static_cast<int>(clues.size());
  const int wanted = levelConfig->targetCount != -1 ? levelConfig->targetCount
                                                    : PresetConfig::Instance()->GetLostTargetCount(star);
  // A level with fewer objects than wanted settles for what it has. Slots from this number on are
  // hidden: 2 targets leave slots 0 and 1.
  int num = std::min(wanted, clueCount + static_cast<int>(ordinary.size()));
  for (int i = num; i < std::ssize(uiElementLostCollectionItems); ++i) {
    uiElementLostCollectionItems.at(i)->node().SetActive(false);
  }

  Infos& pool = _availableCollectionInfos;
  if (_isTutorial) TakeTutorialTargets(ordinary);
  num = std::max(num - static_cast<int>(pool.size()), 0);
  const auto draw = [&](int count, const Infos& from) {
    for (const int i : Utils::GetRandoms(count, static_cast<int>(from.size()))) pool.push_back(from[i]);
  };
  if (num >= clueCount) {
    pool.insert(pool.end(), clues.begin(), clues.end());
    if (std::ssize(pool) < num) draw(num - clueCount, ordinary);
  } else {
    draw(num, clues);
  }

  _count = static_cast<int>(pool.size());
  // Copied now because the slots are about to empty the pool, and ReportFailure needs the full
  // list.
  _finalAvailableCollectionInfos = pool;
  UpdateFindTarget();
}

void LostGameManager::HideOwnedClue() {
  for (const Ref<CollectionInfo>& info : _hideCollectionInfos) {
    if (Node* object = LevelPicture::FindItem(*_levelObj, info->id)) object->SetActive(false);
  }
}

void LostGameManager::SetupGestureController() {
  gestureController->targetRect = {_levelObj};
  gestureController->onClickError.Connect(this, [this](Vec2 position) { ClickError(position); });
  gestureController->Init(true);
}

void LostGameManager::SetupCollection() {
  _slotItems.resize(uiElementLostCollectionItems.size());
  if (_isTutorial) SetupTutorialItem();
  for (int i = 0; i < std::ssize(uiElementLostCollectionItems); ++i) {
    UIElement_LostCollectionItem& slot = *uiElementLostCollectionItems[i];
    // A hidden slot must not use up a target, and the tutorial's slot already has its own.
    if (!slot.node().active() || slot.collectionInfo()) continue;
    slot.Init(GetRandomCollectionInfo());
    SetupCollectionItem(i, slot.collectionInfo());
  }
}

Ref<CollectionInfo> LostGameManager::GetRandomCollectionInfo() {
  Infos& pool = _availableCollectionInfos;
  if (pool.empty()) return nullptr;
  const auto drawn = pool.begin() + app().random().Index(pool.size());
  Ref<CollectionInfo> info = *drawn;
  pool.erase(drawn);
  return info;
}

void LostGameManager::SetupCollectionItem(int index, const Ref<CollectionInfo>& info) {
  // Cleared first, so that an empty pool or an object missing from the picture leaves null here.
  // Code that reads `_slotItems` has to check for that.
  _slotItems.at(index) = nullptr;
  if (!info) return;
  Node* object = LevelPicture::FindItem(*_levelObj, info->id);
  if (!object) {
    return LogUtils::LogError(fmt::format("LevelConfig({})配置异常 --  asset中没有找到这个item Items/{}",
                                          levelConfig->assetName(), info->id));
  }
  _slotItems[index] = &object->AddComponent<LostItem>();
  _slotItems[index]->Init(*this, index, info, gamePanel->GetTipCenterContent());
}

std::vector<Ref<LostItem>> LostGameManager::soughtItems() const {
  std::vector<Ref<LostItem>> items = _slotItems;
  // A tap switches the raycast target off, so a found object drops out even while it still holds
  // its slot.
  std::erase_if(items, [](const Ref<LostItem>& item) { return !item || !item->RaycastTarget(); });
  return items;
}

Vec2 LostGameManager::GetTargetPos(int index, bool isRect) const {
  const Node& slot = uiElementLostCollectionItems.at(index)->node();
  return isRect ? slot.anchoredPosition() : slot.worldPosition();
}

void LostGameManager::UpdateFindTarget() {
  tvProgress->SetText(fmt::format("{}/{}", _findCount, _count));
  uiElementTip->hasClueInTip = false;
  uiElementTip->clueCount = GetTargetRemaining();
  SetClickClue(false);
}

void LostGameManager::OnEnter() {
  LevelGameManager::OnEnter();
  ShowTextTip(Translation("ui/level_game/lost/game_start_tip"), [this] {
    // The tutorial leaves the game unstarted; TipTutorialComplete calls StartGame when the second
    // step ends.
    if (_isTutorial) {
      GeneratorLostTutorial();
      canvasGroup->blocksRaycasts = true;
      return;
    }
    StartGame();
    if (_isTimeTutorial) GeneratorTimeTutorial();
    uiElementTip->Show();
  });
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(levelConfig->caseName),
                                           BuriedPointHelper::kEnterLostLevel, std::to_string(levelIndex));
  ReportPlay("start");
}

// Runs at the tap, before the object has landed. Clues are only noted here; CollectionClueList
// hands them to CaseClueManager once every target is in.
void LostGameManager::CollectionClue(const Ref<CollectionInfo>& info) {
  if (info->IsClue()) collectionClueList.push_back(info->clueConfig);
  _collectionInfos.push_back(info);
}

void LostGameManager::OnItemClick(const Ref<CollectionInfo>& info) {
  OnTutorialTouch(true);
  if (info == _tipCollectionInfo) uiElementTip->Filed();
  // An object that isn't scanned swells for 0.25 s, then its slot swells twice in 1 s and turns
  // over in 0.5 s. That makes 1.75 s, just inside the delay.
  After(this, kSwipeHintDelay, [this] { GeneratorDragTutorial(); });
}

// Draws the next target as the found object leaves, so it can be tapped while its name is still
// coming round. Replacing the `_slotItems` entry also takes the found object out of ClickError's
// search.
void LostGameManager::OnItemCollectionAnimStart(int index, Vec2 screenPosition) {
  ShowClickSuccessTipBg(screenPosition);
  OnClickSuccess(screenPosition);
  const Ref<CollectionInfo> next = GetRandomCollectionInfo();
  SetupCollectionItem(index, next);
  uiElementLostCollectionItems[index]->ChangeData(next);
}

void LostGameManager::OnItemCollectionAnimComplete() {
  if (_isTutorial) GeneratorTipTutorial();
  ++_findCount;
  UpdateFindTarget();
  if (_findCount != _count) return;
  CollectionClueList();
  OnComplete();
}

void LostGameManager::CollectionClueList() {
  for (const Ref<ClueConfig>& clue : collectionClueList) CaseClueManager::Instance()->CollectionClue(clue);
  ReportPlay("end");
}

void LostGameManager::ClickError(Vec2 screenPosition) {
  // The second tap of a double tap falls through the object that the first one found.
  for (const Ref<LostItem>& item : _slotItems) {
    if (item && item->WasTappedAround(screenPosition)) return;
  }
  OnClickError(screenPosition, true);
  OnTutorialTouch(false);
}

void LostGameManager::RandomTip(const Action& clickIt) {
  std::vector<Ref<LostItem>> candidates = _slotItems;
  std::erase_if(candidates, [this](const Ref<LostItem>& item) {
    return !item || item->collectionInfo == _tipCollectionInfo;
  });
  // Both early returns come before `clickIt`, so it doesn't run when there is no target to point
  // at.
  if (candidates.empty()) return LogUtils::Log("没有可提示的了");
  // Drawn among those that can still be tapped, so that a hint paid for is never spent on one in flight.
  std::erase_if(candidates, [](const Ref<LostItem>& item) { return !item->RaycastTarget(); });
  if (candidates.empty()) return Sablecrest::Logger::Warn("物品已点击，重新提示");

  const Ref<LostItem> item = candidates[app().random().Index(candidates.size())];
  clickIt();
  uiElementTip->hasClueInTip = true;
  // Remembered so that later hints and the swipe hint pass over this object, and so that
  // OnItemClick can tell when it is found.
  _tipCollectionInfo = item->collectionInfo;
  uiElementTip->PlayTrailLine(item->node().worldPosition(), Owned(item, [item] { item->PlayTipAnim(); }));
}

void LostGameManager::ReportPlay(std::string_view stage) const {
  BuriedPointHelper::Instance()->TrackEvent(
      "pass_play_level",
      {{"data", fmt::format("{}_{}_{}", EnumName(levelConfig->caseName), levelIndex, stage)}});
}

void LostGameManager::ReportFailure() const {
  std::vector<std::string> names;
  std::vector<std::string> ids;
  for (const Ref<CollectionInfo>& info : _finalAvailableCollectionInfos) {
    // A tapped object is in `_collectionInfos` at once, so one still in flight when the level
    // fails isn't listed as missed.
    if (std::ranges::count(_collectionInfos, info) > 0) continue;
    names.push_back(Translation(info->collectionName));
    ids.push_back(info->id);
  }
  BuriedPointHelper::Instance()->TrackEvent("failed_level", {{"Type", "寻物"},
                                                             {"Level", levelConfig->Id()},
                                                             {"未收集名", Strings::Join(names, ", ")},
                                                             {"未收集ID", Strings::Join(ids, ", ")}});
}
