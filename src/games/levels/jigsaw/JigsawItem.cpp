/*
 * Takes one piece through shuffle, selection and swap, and tells its listener at each stage.
 * _defPosition is fixed in Init, while _place changes as soon as a swap begins, so it is right
 * even while the node is still moving. AddListener has to come before Init, whose sequence ends by
 * calling the listener.
 */
#include "games/levels/jigsaw/JigsawItem.h"

#include "core/GlobalConstant.h"
#include "core/ResManager.h"

namespace {

constexpr float kFadeIn = 0.5f;
constexpr float kPause = 0.25f;
constexpr float kShuffle = 0.5f;
/// Each step of selecting, swapping and locking.
constexpr float kStep = 0.25f;
constexpr float kSelectedScale = 1.1f;
constexpr float kSamePlace = 1e-10f;

}  // namespace

void JigsawItem::Init(Vec2 position) {
  _defPosition = node().worldPosition();
  _place = position;
  _canvasGroup = &GetOrAddComponent<CanvasGroup>();
  node().GetComponent<Image>()->raycastTarget = true;

  _blackBgImage = &ResManager::Instantiate<Image>(GlobalConstant::JIGSAW_ITEM_BLACK_BG, *node().parent());
  // Copied while the piece still lies at home, so the black background stays there when the piece
  // leaves.
  _blackBgImage->node().SetPlacement(node().placement());
  _blackBgImage->node().MoveToBack();
  auto& border = ResManager::Instantiate<Image>(GlobalConstant::JIGSAW_ITEM_BORDER, node());

  Sequence(this)
      .Append(Fade(border, kFadeIn).From(0))
      .Join(Fade(*_blackBgImage, kFadeIn).From(0))
      .Wait(kPause)
      .Append(MoveWorld(node(), kShuffle).To(position))
      .Then([this] { _listener->OnShuffled(); });
}

bool JigsawItem::IsEqualPos(Vec2 position) const {
  // The limit is on the squared distance: 1e-10 means 1e-5 apart, which absorbs rounding.
  return SquaredLength(position - _defPosition) < kSamePlace;
}

void JigsawItem::OnPointerClick(const PointerEvent&) {
  if (!_enable) return;
  if (_isSelected) {
    Unselect();
    Play(this, Scale(node(), kStep).To(1));
    return;
  }
  _isSelected = true;
  node().MoveToFront();
  Play(this, Scale(node(), kStep).To(kSelectedScale));
  _listener->OnSelected(*this);
}

void JigsawItem::Unselect() {
  _isSelected = false;
  _listener->OnUnselected(*this);
}

void JigsawItem::ChangePosition(Vec2 position, bool isAllWrong) {
  _place = position;
  // Locked before it moves, so that a piece on its way home cannot be picked and traded away.
  if (IsEqualPos(position)) _enable = false;
  // Otherwise the earlier move could still end with a check of its own.
  _move.Kill();
  _move = Play(this, MoveWorld(node(), kStep).To(position)).Then([this, isAllWrong] {
    CheckPosition(isAllWrong);
  });
}

void JigsawItem::CheckPosition(bool isAllWrong) {
  // It may have been picked again on the way.
  Unselect();
  // Judged now: by the time it has settled, it may be on its next move.
  Play(this, Scale(node(), kStep).To(1)).Then([this, isAllWrong, home = IsEqualPos(_place)] {
    if (!home) return _listener->OnError(*this, isAllWrong);
    _listener->OnSuccess(*this);
    _blackBgImage->node().Destroy();
    Play(this, Fade(*_canvasGroup, kStep).To(0));
  });
}
