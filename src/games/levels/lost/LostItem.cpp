/*
 * Carries an object from the tap to its slot. OnPointerClick locks it, tells the manager and
 * swells it. A clue may then be scanned and shown in a panel, and closing that panel starts
 * CollectionAnim, which other objects reach directly. The manager hears of the departure and of
 * the landing, and after the landing the node destroys itself.
 */
#include "games/levels/lost/LostItem.h"

#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/widgets/Extensions.h"
#include "games/effects/Scanning.h"
#include "games/levels/lost/LostGameManager.h"

namespace {

constexpr float kLargeScale = 1.2f;
constexpr float kEnlarge = 0.25f;
constexpr float kFlight = 0.5f;
constexpr float kShrink = 0.25f;
constexpr float kTutorialRest = 1;
constexpr float kTutorialPulse = 0.5f;

}  // namespace

void LostItem::Init(LostGameManager& game, int slotIndex, Ref<CollectionInfo> info, Node& layer) {
  gameManager = &game;
  index = slotIndex;
  collectionInfo = std::move(info);
  moveContent = &layer;
  _collectionHide = node().Find("CollectionHide");
  if (_collectionHide) {
    for (Image* image : _collectionHide->GetComponentsInChildren<Image>(true)) image->raycastTarget = false;
  }
  SetPaddingRaycast();
  // The manager's soughtItems and WasTappedAround read this flag: on means still to be found, off
  // means tapped.
  SetRaycastTarget(true);
}

bool LostItem::WasTappedAround(Vec2 screenPosition) const {
  return _image && !RaycastTarget() &&
         node().rect().Grown(_image->touchMargin).Contains(node().WorldToLocal(screenPosition));
}

void LostItem::OnPointerClick(const PointerEvent& event) {
  if (!RaycastTarget()) return;
  // Switched off before all else, so that a second tap can't count the find twice.
  SetRaycastTarget(false);
  gameManager->CollectionClue(collectionInfo);
  CancelTipAnim();
  ExitTutorialAnim();
  // Has to come before the lines below. In the tutorial it puts the lifted object back under its
  // own parent, and `_collectionHide` is about to be left with that parent.
  gameManager->OnItemClick(collectionInfo);
  ReportFind();

  if (_collectionHide) {
    _collectionHide->SetParent(*node().parent());
    _collectionHide->SetSiblingIndex(node().siblingIndex());
  }
  node().MoveToFront();
  // Without a scan, a find takes 0.25 s to swell, 0.5 s to fly and 0.25 s to shrink, 1 s in all.
  Play(this, Scale(node(), kEnlarge).To(kLargeScale)).Then([this, position = event.position] {
    if (collectionInfo->IsClue() && !collectionInfo->notScanClue) return Scan(position);
    CollectionAnim(position);
  });
}

void LostItem::ReportFind() const {
  const LevelConfig& level = *gameManager->levelConfig;
  const std::string prefix = fmt::format("{}_{}_", CaseNumber(level.caseName), level.levelIndex);
  BuriedPointHelper::Instance()->TrackEvent(
      "lost_game_item", {{"item_name", prefix + Translation(collectionInfo->collectionName)},
                         {"item_id", prefix + collectionInfo->id}});
}

void LostItem::Scan(Vec2 screenPosition) {
  // Stays set until the next landing, when UpdateFindTarget clears it.
  gameManager->SetClickClue(true);
  const auto showClue = [this, screenPosition] {
    const PanelResult result = UIPanelHelper::Instance()->PushNewClue(collectionInfo->clueConfig);
    result->onPop.Connect(this, [this, screenPosition](const Args&) {
      _scanning->node().Destroy();
      CollectionAnim(screenPosition);
    });
  };
  _scanning = &gameManager->ShowScanning(node(), showClue, *gameManager->levelContent);
}

void LostItem::CollectionAnim(Vec2 screenPosition) {
  gameManager->OnItemCollectionAnimStart(index, screenPosition);
  node().SetParent(*moveContent);
  if (_collectionHide) _collectionHide->SetActive(false);
  Sequence(this)
      .Append(MoveWorld(node(), kFlight).To(gameManager->GetTargetPos(index, false)))
      .Append(Scale(node(), kShrink).To(0))
      .Then([this] { gameManager->OnItemCollectionAnimComplete(); })
      .Then([this] { node().Destroy(); });
}

// Pulses relative to the object's own scale: 0.5 swells to 0.6 and returns, once every 2 s
// including the rest.
void LostItem::PlayTutorialAnim() {
  const Vec2 scale = node().scale();
  _tutorialSequence = Sequence(this)
                          .Wait(kTutorialRest)
                          .Append(Scale(node(), kTutorialPulse).To(scale * kLargeScale))
                          .Append(Scale(node(), kTutorialPulse).To(scale))
                          .Loop();
}
