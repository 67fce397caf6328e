#pragma once

#include "platform/scene/Node.h"

/// Fades its node with everything below it, and decides whether touches reach them.
class CanvasGroup final : public Component {
 public:
  /// Off, touches pass through to whatever lies behind.
  bool blocksRaycasts = true;
  /// Off, touches still stop here but nothing acts on them.
  bool interactable = true;

  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Change(_alpha, alpha); }

  void OnPreparePaint(Painter& painter) const override;
  Touch TestTouch(Vec2, const Rect&) const override {
    return blocksRaycasts ? Touch::Ignores : Touch::KeepsOut;
  }

 private:
  float _alpha = 1;

  FIELDS(Component, _alpha, blocksRaycasts, interactable)
};
