/*
 * Scales and moves all targets together from pinch, wheel and drag input. A position first selects
 * the target whose area holds it; that target supplies the zoom centre and the bounds, and the
 * resulting scale or shift goes to every target. Init must run once the targets are set, since
 * gestures stay frozen until their frames are recorded.
 */
#include "games/GestureController.h"

#include <algorithm>
#include <cmath>

#include "core/LogUtils.h"
#include "platform/ui/Input.h"

REGISTER_TYPE(GestureController);

namespace {

constexpr float kZoomPerNotch = 1.1f;

}  // namespace

void GestureController::Init(bool useParentBounds) {
  // The first target's scale and position stand for all, and Zoom and Reset write to every target
  // on that basis, so the targets must share one layout. An empty list throws here.
  defScale = targetRect.at(0)->scale();
  defPosition = targetRect[0]->anchoredPosition();
  targetSrcBoundsList.clear();
  for (const Ref<Node>& target : targetRect) {
    targetSrcBoundsList.push_back((useParentBounds ? *target->parent() : *target).WorldBounds());
  }
  if (touchRect.empty()) touchRect = targetRect;
}

void GestureController::Reset() {
  curScale = 1;
  for (const Ref<Node>& target : targetRect) {
    target->SetScale(defScale);
    target->SetAnchoredPosition(defPosition);
  }
}

Node* GestureController::GetTouchedObject(std::size_t index) const {
  const std::vector<Node*> hits = app().input().HitAll(app().input().touches().at(index).position);
  if (hits.empty()) return nullptr;
  LogUtils::Log(fmt::format("raycastResults.Count: {}    layer: {}", hits.size(), hits[0]->Path()));
  return hits[0];
}

bool GestureController::CheckValidTouch(Vec2 position) {
  const auto area = std::ranges::find_if(
      touchRect, [&](const Ref<Node>& rect) { return rect->WorldBounds().Contains(position); });
  if (area == touchRect.end()) return false;
  // This index is also used on targetRect and the frames, so the touch areas must be in the same
  // order as the targets. Where areas overlap, the first one wins.
  validTargetIndex = area - touchRect.begin();
  return true;
}

void GestureController::OnUpdate(float) {
  const std::vector<Input::Touch>& touches = app().input().touches();
  if (touches.empty()) isValidTouch = isDrag = false;
  if (app().input().pressed()) isValidTouch = CheckValidTouch(touches[0].position);

  const bool pinching = touches.size() >= 2 && !touches[0].ended && !touches[1].ended;
  if (!pinching) lastDistance = 0;
  if (frozen() || !isValidTouch) {
    // Clearing the distance makes the next pinch start over through BeginZoom, so finger movement
    // made while frozen causes no jump.
    lastDistance = 0;
    return;
  }
  if (pinching) Pinch(touches[0].position, touches[1].position);
  // Whatever else may have moved the picture meanwhile, it covers its frame again under the finger.
  CheckBounds();
}

void GestureController::Pinch(Vec2 first, Vec2 second) {
  const float distance = Length(second - first);
  // The first frame of a pinch only records its centre and distance. Later frames zoom by the
  // ratio to the frame before: going from 200 to 220 gives a factor of 1.1.
  if (lastDistance <= 0) {
    BeginZoom((first + second) / 2.0f);
  } else if (distance > 0) {
    Zoom(distance / lastDistance);
  }
  lastDistance = distance;
}

void GestureController::OnWheel(Vec2 position, float notches) {
  if (frozen() || !CheckValidTouch(position)) return;
  BeginZoom(position);
  // Notches multiply: two give 1.1 * 1.1 = 1.21, and a negative count shrinks by the same ratio.
  Zoom(std::pow(kZoomPerNotch, notches));
}

void GestureController::BeginZoom(Vec2 center) {
  localScaleCenter = validTargetRect().WorldToLocal(center);
  beforeScalePos = validTargetRect().anchoredPosition();
  beforeScale = validTargetRect().scale().x;
}

void GestureController::Zoom(float factor) {
  curScale = std::clamp(curScale * factor, minScale, maxScale);
  const Vec2 scale = defScale * curScale;
  for (const Ref<Node>& target : targetRect) {
    target->SetScale(scale);
    // Works from the state saved by BeginZoom, so the centre stays under the fingers: with the
    // centre at local x 100, a scale going from 1 to 1.2 shifts the picture by -20.
    target->SetAnchoredPosition(beforeScalePos - localScaleCenter * (scale.x - beforeScale));
  }
  CheckBounds();
}

void GestureController::OnBeginDrag(const PointerEvent&) { isDrag = isValidTouch; }

void GestureController::OnDrag(const PointerEvent& event) {
  if (isDrag && !frozen() && app().input().touches().size() == 1) Pan(event.delta);
}

void GestureController::Pan(Vec2 delta) {
  for (const Ref<Node>& target : targetRect) target->Translate(delta);
  CheckBounds();
}

void GestureController::CheckBounds() {
  const Rect& frame = targetSrcBoundsList.at(validTargetIndex);
  const Rect picture = validTargetRect().WorldBounds();
  Vec2 delta(0);
  for (const int axis : {0, 1}) {
    // A gap at the low edge gives a negative shift, one at the high edge a positive shift. For a
    // frame of 0 to 100 and a picture of 10 to 130, the terms are -10 and 0, which moves the
    // picture to 0 to 120.
    delta[axis] = std::min(frame.min[axis] - picture.min[axis], 0.0f) +
                  std::max(frame.max[axis] - picture.max[axis], 0.0f);
  }
  if (delta == Vec2(0)) return;
  for (const Ref<Node>& target : targetRect) target->Translate(delta);
}

void GestureController::OnPointerClick(const PointerEvent& event) {
  if (CheckValidTouch(event.position)) onClickError.Emit(event.position);
}
