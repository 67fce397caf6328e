#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// Lets the player zoom and drag one or more pictures in lockstep, each always covering its frame, and
/// reports the taps that no object took. It goes on a node above the pictures, whose touches rise to it.
class GestureController final : public BaseBehaviour,
                                public DragHandler,
                                public ClickHandler,
                                public WheelHandler {
 public:
  static constexpr float minScale = 1;
  static constexpr float maxScale = 1.5f;

  /// Where a touch counts, one for each target; the targets themselves when left empty.
  std::vector<Ref<Node>> touchRect;
  std::vector<Ref<Node>> targetRect;
  /// The game's running animations: nothing moves while there are any.
  int animActive = 0;
  /// A miss, with its screen position.
  Signal<Vec2> onClickError;

  /// Takes each target's frame: its parent's rectangle, or its own as it lies now.
  void Init(bool useParentBounds);
  void SetTouchRect(std::vector<Ref<Node>> rects) { touchRect = std::move(rects); }
  void SetTargetRect(std::vector<Ref<Node>> rects) { targetRect = std::move(rects); }
  void Reset();
  /// Moves the pictures by a distance on screen, as far as their frames allow.
  void Pan(Vec2 delta);
  float zoom() const { return curScale; }
  /// The topmost node under a finger, or null.
  Node* GetTouchedObject(std::size_t index) const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnWheel(Vec2 position, float notches) override;

 protected:
  void OnUpdate(float seconds) override;

 private:
  /// Selects the target whose touch area holds the point.
  bool CheckValidTouch(Vec2 position);
  Node& validTargetRect() const { return *targetRect[validTargetIndex]; }
  bool frozen() const { return targetSrcBoundsList.empty() || animActive > 0; }
  void Pinch(Vec2 first, Vec2 second);
  void BeginZoom(Vec2 center);
  void Zoom(float factor);
  void CheckBounds();

  std::vector<Rect> targetSrcBoundsList;
  std::size_t validTargetIndex = 0;
  float curScale = 1;
  Vec2 defScale{1};
  Vec2 defPosition{0};

  /// Between the two fingers; 0 while there is no pinch.
  float lastDistance = 0;
  Vec2 localScaleCenter{0};
  Vec2 beforeScalePos{0};
  float beforeScale = 1;

  bool isValidTouch = false;
  bool isDrag = false;
};
