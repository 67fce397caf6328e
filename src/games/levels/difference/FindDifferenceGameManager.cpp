/*
 * Runs a level from drawing its differences to completing it. OnInit places the picture twice and
 * pairs the two items of an area, one visible and one hidden; OnEnter opens the band, and touches
 * and hints start only after the opening text. A tap takes the difference out of _differences at
 * once, while _findCount grows when the flight ends, so completion is measured against _count,
 * which is fixed at setup.
 */
#include "games/levels/difference/FindDifferenceGameManager.h"

#include <algorithm>
#include <numeric>

#include "core/LogUtils.h"
#include "core/PresetConfig.h"
#include "core/Utils.h"
#include "core/ui/widgets/Extensions.h"
#include "games/levels/LevelPicture.h"

REGISTER_TYPE(FindDifferenceGameManager);

namespace {

/// The band's opening, and then the line's.
constexpr float kOpen = 0.8f;
constexpr float kFoundScale = 1.2f;
constexpr float kPulse = 0.38f;
constexpr float kFlight = 1;

}  // namespace

Routine FindDifferenceGameManager::OnInit() {
  InitDataList();
  _levelObj1 = &LevelPicture::Place(*levelConfig->levelPrefab, *content1);
  _levelObj2 = &LevelPicture::Place(*levelConfig->levelPrefab, *content2);
  // Needs both the drawn areas and the two placed pictures, so it comes after them.
  for (Difference& difference : _differences) SetupFindDifferenceItem(difference);
  CloseBand();
  uiElementTip->OnTip.Connect(this, [this](const Action& clickIt) { RandomTip(clickIt); });
  levelIndex = levelConfig->levelIndex;
  co_return;
}

void FindDifferenceGameManager::InitDataList() {
  const auto& areas = levelConfig->differenceAreaInfos;
  const int wanted = PresetConfig::Instance()->GetFindDifferenceTargetCount(star);
  const int count = static_cast<int>(areas.size());
  // A level with no more areas than it asks for plays them all, in their own order.
  std::vector<int> chosen(std::min(wanted, count));
  // With 5 wanted from 8 areas, GetRandoms picks the indices; with only 3 areas, the other branch
  // gives 0, 1, 2.
  if (count > wanted) {
    chosen = Utils::GetRandoms(wanted, count);
  } else {
    std::iota(chosen.begin(), chosen.end(), 0);
  }
  for (const int index : chosen) _differences.push_back({.info = areas[index]});
  for (Difference& difference : _differences) difference.hiddenInFirst = app().random().Below(2) == 1;
  _count = static_cast<int>(_differences.size());
  UpdateFindTarget();
}

void FindDifferenceGameManager::SetupFindDifferenceItem(Difference& difference) {
  Node* visible = LevelPicture::FindItem(*_levelObj1, difference.info->id);
  Node* hidden = LevelPicture::FindItem(*_levelObj2, difference.info->id);
  if (!visible || !hidden) return;
  // Until here `visible` is the first picture's item; when the object is to be missing there, the
  // two trade roles.
  if (difference.hiddenInFirst) std::swap(visible, hidden);
  difference.visible = &visible->AddComponent<FindDifferenceItem>();
  difference.visible->Init(*this, difference.info, false);
  difference.hidden = &hidden->AddComponent<FindDifferenceItem>();
  difference.hidden->Init(*this, difference.info, true);
}

void FindDifferenceGameManager::CloseBand() {
  ivLine->node().SetScale({0, 1});
  // Has to be read before the size is zeroed below, as OnEnter opens the band back to it. With
  // both anchors at half height and no size of its own, the band is closed to a line across its
  // parent.
  _defContentDeltaY = center->sizeDelta().y;
  center->SetAnchorMin({0, 0.5f});
  center->SetAnchorMax({1, 0.5f});
  center->SetSizeDelta({0, 0});
}

void FindDifferenceGameManager::OnEnter() {
  BaseLevelGameManager::OnEnter();
  Sequence(this)
      .Append(MoveAnchorMin(*center, kOpen).To({0, 0}))
      .Join(MoveAnchorMax(*center, kOpen).To({1, 1}))
      .Join(Resize(*center, kOpen).To({0, _defContentDeltaY}))
      .Append(ScaleX(ivLine->node(), kOpen).To(1))
      .Then([this] {
        ShowTextTip(Translation("ui/level_game/find_difference/game_start_tip"), [this] { BeginPlay(); });
      });
}

void FindDifferenceGameManager::BeginPlay() {
  SetupGestureController();
  StartGame();
  uiElementTip->Show();
}

void FindDifferenceGameManager::SetupGestureController() {
  gestureController->touchRect = {content1, content2};
  gestureController->targetRect = {_levelObj1, _levelObj2};
  gestureController->onClickError.Connect(this, [this](Vec2 position) { ClickError(position); });
  gestureController->Init(false);
}

void FindDifferenceGameManager::OnClickItem(const DifferenceAreaInfo& info, Vec2 screenPosition) {
  // Compares addresses, not contents: both items of a pair hold the same area, so a tap on either
  // copy finds the same entry. A difference already tapped is gone from the list and is ignored.
  const auto found =
      std::ranges::find_if(_differences, [&](const auto& other) { return other.info == &info; });
  if (found == _differences.end()) return;
  // A copy, because erasing the entry invalidates `found` while its items are still needed.
  const Difference difference = *found;
  _differences.erase(found);

  uiElementTip->Filed();
  ShowClickSuccessTipBg(screenPosition);
  OnClickSuccess(screenPosition);
  difference.visible->CancelTipAnim();
  difference.visible->OnFind();
  difference.hidden->OnFind();
  PlayFindItemAnim(*difference.visible, *difference.hidden);
}

void FindDifferenceGameManager::PlayFindItemAnim(FindDifferenceItem& visible, FindDifferenceItem& hidden) {
  // A counter rather than a flag, as a second difference can be tapped while the first is still in
  // flight.
  ++gestureController->animActive;
  Node& flyer = hidden.node();
  // The flyer's own place, parent and order are noted before it is moved; the flight ends by
  // restoring them.
  const Vec2 home = flyer.worldPosition();
  const Ref<Node> parent = flyer.parent();
  const int siblingIndex = flyer.siblingIndex();

  visible.node().SetActive(false);
  flyer.SetParent(gamePanel->GetTipBgContent());
  flyer.SetWorldPosition(visible.node().worldPosition());
  hidden.OnAnimStart();

  // Both scale targets are worked out now, before the flyer grows: from a scale of 1 it goes to
  // 1.2 and back to 1.
  Sequence(this)
      .Append(Scale(flyer, kPulse).To(flyer.scale() * kFoundScale))
      .Append(Scale(flyer, kPulse).To(flyer.scale()))
      .Call([original = Ref(&visible)] { original->node().SetActive(true); })
      .Append(MoveWorld(flyer, kFlight).To(home))
      .Then([this, item = Ref(&hidden), parent, siblingIndex] {
        item->node().SetParent(*parent);
        // Only after the parent is back, since the index counts among that parent's children.
        item->node().SetSiblingIndex(siblingIndex);
        item->OnAnimComplete();
        OnFindItemAnimComplete();
        --gestureController->animActive;
      });
}

void FindDifferenceGameManager::OnFindItemAnimComplete() {
  ++_findCount;
  UpdateFindTarget();
  // With 5 differences, the fifth tap does not end the level; the fifth landing does.
  if (_findCount == _count) OnComplete();
}

void FindDifferenceGameManager::UpdateFindTarget() {
  tvProgress->SetText(fmt::format("{}/{}", _findCount, _count));
  // Reaches 0 with the last landing, which stops the button from calling attention to itself.
  uiElementTip->clueCount = _count - _findCount;
  uiElementTip->hasClueInTip = false;
}

void FindDifferenceGameManager::RandomTip(const Action& clickIt) {
  // Returns without running clickIt, so the button keeps its fill and stays clickable.
  if (_differences.empty()) return LogUtils::Log("没有可提示的了");
  TipDifferenceAreaInfo(_differences[app().random().Index(_differences.size())], clickIt);
}

void FindDifferenceGameManager::TipDifferenceAreaInfo(const Difference& difference, const Action& clickIt) {
  const Ref<FindDifferenceItem> item = difference.visible;
  if (!item) return;
  // Runs only once there is an item to point at, because it empties the hint button.
  Invoke(clickIt);
  uiElementTip->hasClueInTip = true;
  uiElementTip->PlayTrailLine(item->node().worldPosition(), Owned(item, [item] { item->PlayTipAnim(); }));
}
