// The hidden-object game's guidance: the first level's two steps, the time hint and the swipe hint.

#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "games/hud/TimeHint.h"
#include "games/levels/LevelPicture.h"
#include "games/levels/lost/DragTutorial.h"
#include "games/levels/lost/LostGameManager.h"
#include "games/levels/lost/LostTutorial.h"
#include "games/levels/lost/TipTutorial.h"

namespace {

/// The slot that names the object pointed at, and the one that the first level does without.
constexpr int kTutorialSlot = 1;
// InitByTutorial reaches this slot with `at`, so the bar needs at least four slots, tutorial or
// not.
constexpr int kSpareSlot = 3;
/// From the top of that slot to the note about it.
constexpr float kNoteRise = 200;

constexpr const char* kHalo = "2_1";
constexpr float kHaloFadeIn = 0.3f;
constexpr float kHaloFadeOut = 0.8f;

constexpr int kHintStepSeconds = 7;
constexpr std::size_t kMostTargetsForSwipeHint = 2;

/// The side of the screen that a point lies furthest toward.
Vec2 SideOf(Vec2 point) {
  // The axis with the largest dot product wins: (-0.6, 0.35) scores 0.6 on the left. A tie goes to
  // the earlier entry, so (0.5, 0.5) counts as up.
  return std::max({Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)},
                  [&](Vec2 a, Vec2 b) { return Dot(a, point) < Dot(b, point); });
}

}  // namespace

// The guided level is case 0, level 1, until its second step has ended once. The stored flag is
// set only in TipTutorialComplete, so leaving halfway brings the tutorial back. The time hint
// waits for a level without that tutorial.
void LostGameManager::CheckTutorial() {
  const Store& store = app().store();
  _isTutorial = CaseNumber(levelConfig->caseName) == 0 && levelConfig->levelIndex == 1 &&
                store.GetInt(PrefsKeys::LostTutorial) == 0;
  _isTimeTutorial = !_isTutorial && store.GetInt(PrefsKeys::TimeTutorial) == 0;
}

void LostGameManager::InitByTutorial() {
  GlobalConstant::CurrentIsTutorial() = _isTutorial;
  uiElementLostCollectionItems.at(kSpareSlot)->node().SetActive(!_isTutorial);
  uiElementTip->isTutorial = _isTutorial;
  ControlBtPause(!_isTutorial);
  if (_isTutorial && gameTime) gameTime->SetInfinite();
}

// Takes both objects or neither. The lists change only after both ids are found, so on failure
// InitDataList still has them whole to draw from. On success the two leave `ordinary`, or the draw
// could pick them again.
void LostGameManager::TakeTutorialTargets(Infos& ordinary) {
  Infos targets;
  for (const char* id :
       {GlobalConstant::StayTutorialCollectionId, GlobalConstant::LostTutorialCollectionId}) {
    const auto info = std::ranges::find(ordinary, id, &CollectionInfo::id);
    if (info == ordinary.end()) {
      _isTutorial = uiElementTip->isTutorial = false;
      return;
    }
    targets.push_back(*info);
  }
  for (const Ref<CollectionInfo>& info : targets) std::erase(ordinary, info);
  _availableCollectionInfos = std::move(targets);
}

void LostGameManager::SetupTutorialItem() {
  // The search can't fail: TakeTutorialTargets either put this object in the pool or cleared
  // `_isTutorial`, and then this method isn't called.
  const auto info = std::ranges::find(_availableCollectionInfos, GlobalConstant::LostTutorialCollectionId,
                                      &CollectionInfo::id);
  uiElementLostCollectionItems[kTutorialSlot]->Init(*info);
  SetupCollectionItem(kTutorialSlot, *info);
  // Erased last, because `info` points into the pool and the calls above read through it.
  _availableCollectionInfos.erase(info);
  // How much of the picture shows depends on the screen's shape.
  if (const Ref<LostItem>& item = _slotItems[kTutorialSlot]) {
    // The offset runs from the object to the frame: a frame at (0, 0) and an object at (300, -50)
    // give (-300, 50).
    gestureController->Pan(levelContent->worldPosition() - item->node().worldPosition());
  }
}

void LostGameManager::GeneratorLostTutorial() {
  const Ref<LostItem>& item = _slotItems[kTutorialSlot];
  if (_lostTutorial || !item) return;
  Highlight(*item);

  UIElement_LostCollectionItem& slot = *uiElementLostCollectionItems[kTutorialSlot];
  _lostTutorial = &ResManager::Instantiate<LostTutorial>(GlobalConstant::LOST_TUTORIAL, *lostTutorialContent);
  const Node& overlay = _lostTutorial->node();
  // In world coordinates, turned into the overlay's own below. A slot at y = -800 that is 120 high
  // puts the note at -800 + 60 + 200 = -540.
  const Vec2 aboveSlot = slot.node().worldPosition() + Vec2(0, slot.node().size().y / 2 + kNoteRise);
  _lostTutorial->UpdatePosition(overlay.WorldToLocal(aboveSlot),
                                overlay.WorldToLocal(item->node().worldPosition()));
  _lostTutorial->exitAction = [this] { LostTutorialComplete(false); };
  slot.PlayTutorialAnim();
}

void LostGameManager::Highlight(LostItem& item) {
  Node& object = item.node();
  const Ref<Node> home = object.parent();
  const int homeIndex = object.siblingIndex();
  object.SetParent(*lostTutorialContent);
  // The picture would slide away from under the lifted object.
  ++gestureController->animActive;
  item.PlayTutorialAnim();

  Ref<Image> halo;
  Sequence fadeIn;
  if (Node* haloNode = object.Find(kHalo)) {
    haloNode->SetActive(true);
    halo = haloNode->GetComponent<Image>();
    fadeIn = Play(halo, Fade(*halo, kHaloFadeIn).From(0).To(1));
  }

  // Undoes the lift. The parent comes back before the sibling index, which counts within that
  // parent, and the fade-in is killed before a fade-out takes over the same image.
  _exitAnim = [this, item = Ref(&item), home, homeIndex, halo, fadeIn]() mutable {
    item->ExitTutorialAnim();
    item->node().SetParent(*home);
    item->node().SetSiblingIndex(homeIndex);
    --gestureController->animActive;
    fadeIn.Kill();
    if (halo) Play(halo, Fade(*halo, kHaloFadeOut).To(0)).Then([halo] { halo->node().SetActive(false); });
  };
}

void LostGameManager::OnTutorialTouch(bool isClickItem) {
  if (_isTutorial) LostTutorialComplete(isClickItem);
  // A miss counts as well as a find, but only once the hint step has begun.
  if (_inTipTutorial) _clickGameItem = true;
}

void LostGameManager::LostTutorialComplete(bool isClickItem) {
  // Emptied as it is run, so that later touches don't put the object back a second time.
  Invoke(std::exchange(_exitAnim, nullptr));
  if (!_lostTutorial) return;
  // After a miss or a timeout the slot goes on glowing until ChangeData stops it.
  if (isClickItem) uiElementLostCollectionItems[kTutorialSlot]->ExitTutorialAnim();
  std::exchange(_lostTutorial, nullptr)->PlayExitAnim();
  ReportTutorialStep("1");
}

// Called after every landing in the tutorial, hence the guard. The button and the countdown share
// one action, and whichever comes second stops at the `_isTutorial` check in TipTutorialComplete.
void LostGameManager::GeneratorTipTutorial() {
  if (_tipTutorial) return;
  _tipTutorial = &ResManager::Instantiate<TipTutorial>(GlobalConstant::TIP_TUTORIAL, *tipTutorialContent);
  uiElementTip->Show();
  uiElementTip->node().SetParent(*tipTutorialContent);
  const Action complete = [this] { TipTutorialComplete(); };
  uiElementTip->tutorialClickListener = complete;
  Run(this, SetCountDownTipTutorial(complete));
}

Routine LostGameManager::SetCountDownTipTutorial(Action action) {
  _inTipTutorial = true;
  // Looks once a second, so a touch can be noticed up to a second late.
  for (int second = 0; second < kHintStepSeconds && !_clickGameItem; ++second) co_await Seconds(1);
  co_await EndOfFrame();
  action();
}

void LostGameManager::TipTutorialComplete() {
  if (!_isTutorial) return;
  _isTutorial = uiElementTip->isTutorial = false;
  std::exchange(_tipTutorial, nullptr)->PlayExitAnim([this] {
    uiElementTip->RestoreParentAndSiblingIndex();
  });
  // An untimed level earns nothing for seconds left.
  gameTime = nullptr;
  StartGame();
  PrefsUtil::SetInt(PrefsKeys::LostTutorial, 1);
  ReportTutorialStep("2");
}

void LostGameManager::ReportTutorialStep(const std::string& step) const {
  BuriedPointHelper& analytics = *BuriedPointHelper::Instance();
  analytics.CaseSteps(CaseNumber(levelConfig->caseName), BuriedPointHelper::kTutorial, step);
  analytics.TrackEvent("show_tutorial_dialog", {{"step", step}});
}

void LostGameManager::GeneratorTimeTutorial() {
  if (!_timeTutorial) _timeTutorial = &TimeHint::Show(*lostTutorialContent, PrefsKeys::TimeTutorial);
}

// Offers a swipe hint when one or two untapped, unhinted targets are left in the slots and one of
// them lies outside the frame. With no such target or no swipes to earn, it withdraws the hint and
// stops a waiting one; otherwise whatever is on screen stays.
void LostGameManager::GeneratorDragTutorial() {
  std::vector<Ref<LostItem>> candidates = soughtItems();
  std::erase_if(candidates,
                [this](const Ref<LostItem>& item) { return item->collectionInfo == _tipCollectionInfo; });
  if (candidates.empty() || DragTutorial::SwipesToEarn() <= 0) {
    _nextDragTutorial.Stop();
    if (_dragTutorial) _dragTutorial->PlayExitAnim();
    return;
  }
  const Rect frame = levelContent->WorldBounds();
  const auto outside = std::ranges::find_if(
      candidates, [&](const Ref<LostItem>& item) { return !frame.Contains(item->node().worldPosition()); });
  if (outside == candidates.end() || candidates.size() > kMostTargetsForSwipeHint) return;

  if (_dragTutorial) _dragTutorial->PlayExitAnim();
  // Without this, a routine still waiting for the old hint to go would create a hint of its own.
  _nextDragTutorial.Stop();
  // Measured against the frame's own shape: a tall frame would otherwise point up at what lies to its left.
  const Vec2 offset = ((*outside)->node().worldPosition() - frame.center()) / frame.size();
  // In a frame 1000 wide and 2000 high, an object 600 left of the centre and 700 above it gives
  // (-0.6, 0.35), so left. The raw distances would have said up.
  _nextDragTutorial = Run(this, ShowDragTutorial(SideOf(offset)));
}

Routine LostGameManager::ShowDragTutorial(Vec2 direction) {
  // The old hint may still be leaving. `_dragTutorial` is not set to null by hand, so the wait
  // relies on the reference going empty when the hint is destroyed.
  co_await Until([this] { return !_dragTutorial; });
  _dragTutorial = &ResManager::Instantiate<DragTutorial>(GlobalConstant::DRAG_TUTORIAL, *lostTutorialContent);
  _dragTutorial->UpdatePosition(direction);
}
