#pragma once

#include <functional>
#include <optional>

#include "platform/anim/Ease.h"
#include "platform/base/Math.h"

class CanvasGroup;
class Graphic;
class Image;
class Label;
class Node;
class ScrollView;

/// Describes one value changing over time; a `Sequence` plays it. Unless told `From`, it starts at the value
/// it finds when it begins. A target that has been destroyed meanwhile is left alone. One number given for a
/// pair of them, such as a scale, stands for both.
class Tween {
 public:
  Tween(float seconds, std::function<Vec2()> get, std::function<void(Vec2)> set);

  Tween& To(Vec2 value);
  Tween& To(float value) { return To(Vec2(value)); }
  /// Ends this far from where it starts.
  Tween& By(Vec2 offset);
  Tween& By(float offset) { return By(Vec2(offset)); }
  /// Jumps to `value` now. Without `To` or `By` it then runs back to where it was.
  Tween& From(Vec2 value);
  Tween& From(float value) { return From(Vec2(value)); }
  Tween& Eased(Ease ease, float period = kDefaultElasticPeriod);

  float seconds() const { return _seconds; }
  /// Shows the value at a fraction of its time.
  void Apply(float fraction);

 private:
  float _seconds;
  std::function<Vec2()> _get;
  std::function<void(Vec2)> _set;
  std::optional<Vec2> _start;
  std::optional<Vec2> _end;
  bool _relative = false;
  Ease _ease = Ease::OutQuad;
  float _period = kDefaultElasticPeriod;
};

/// The anchored position.
Tween Move(Node& node, float seconds);
Tween MoveX(Node& node, float seconds);
Tween MoveY(Node& node, float seconds);
Tween MoveLocal(Node& node, float seconds);
Tween MoveLocalY(Node& node, float seconds);
/// Takes the parent's place in the world as it stands when the tween begins: should the parent move
/// meanwhile, the node moves with it.
Tween MoveWorld(Node& node, float seconds);
Tween MovePivot(Node& node, float seconds);
Tween MoveAnchorMin(Node& node, float seconds);
Tween MoveAnchorMax(Node& node, float seconds);
/// The size delta.
Tween Resize(Node& node, float seconds);
Tween Scale(Node& node, float seconds);
Tween ScaleX(Node& node, float seconds);
Tween ScaleY(Node& node, float seconds);
/// In degrees, the long way if the numbers say so.
Tween Rotate(Node& node, float seconds);
Tween Tilt(Node& node, float seconds);
Tween Fade(CanvasGroup& group, float seconds);
Tween Fade(Graphic& graphic, float seconds);
Tween Fill(Image& image, float seconds);
/// The normalised position.
Tween Scroll(ScrollView& view, float seconds);
/// Types the label's text out, at an even pace.
Tween Reveal(Label& label, float seconds);
/// Any number: `show` is given each value on the way.
Tween Animate(float from, float to, float seconds, std::function<void(float)> show);
/// A whole number, rounded on the way.
Tween Count(int from, int to, float seconds, std::function<void(int)> show);
