#include "platform/anim/Tween.h"

#include <cmath>
#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace {

/// A tween of the value behind a getter and a setter, which may be a number or a pair.
template <class Target, class Value>
Tween Property(Target& target, float seconds, Value (Target::*get)() const, void (Target::*set)(Value)) {
  const Ref<Target> ref(&target);
  return Tween(
      seconds, [=] { return ref ? Vec2((*ref.*get)()) : Vec2(0); },
      [=](Vec2 value) {
        if (!ref) return;
        if constexpr (std::is_same_v<Value, float>) {
          (*ref.*set)(value.x);
        } else {
          (*ref.*set)(value);
        }
      });
}

/// A tween of one half of a pair, which leaves the other half free.
Tween Coordinate(Node& node, float seconds, int axis, Vec2 (Node::*get)() const, void (Node::*set)(Vec2)) {
  const Ref<Node> ref(&node);
  return Tween(
      seconds, [=] { return Vec2(ref ? (*ref.*get)()[axis] : 0); },
      [=](Vec2 value) {
        if (!ref) return;
        Vec2 both = (*ref.*get)();
        both[axis] = value.x;
        (*ref.*set)(both);
      });
}

}  // namespace

Tween::Tween(float seconds, std::function<Vec2()> get, std::function<void(Vec2)> set)
    : _seconds(seconds), _get(std::move(get)), _set(std::move(set)) {}

Tween& Tween::To(Vec2 value) {
  _end = value;
  _relative = false;
  return *this;
}

Tween& Tween::By(Vec2 offset) {
  _end = offset;
  _relative = true;
  return *this;
}

Tween& Tween::From(Vec2 value) {
  if (!_end) _end = _get();
  _start = value;
  _set(value);
  return *this;
}

Tween& Tween::Eased(Ease ease, float period) {
  _ease = ease;
  _period = period;
  return *this;
}

void Tween::Apply(float fraction) {
  if (!_start) _start = _get();
  const Vec2 end = _relative ? *_start + *_end : _end.value_or(*_start);
  _set(fraction >= 1 ? end : *_start + (end - *_start) * Evaluate(_ease, fraction, _period));
}

Tween Move(Node& node, float seconds) {
  return Property(node, seconds, &Node::anchoredPosition, &Node::SetAnchoredPosition);
}
Tween MoveX(Node& node, float seconds) {
  return Coordinate(node, seconds, 0, &Node::anchoredPosition, &Node::SetAnchoredPosition);
}
Tween MoveY(Node& node, float seconds) {
  return Coordinate(node, seconds, 1, &Node::anchoredPosition, &Node::SetAnchoredPosition);
}
Tween MoveLocal(Node& node, float seconds) {
  return Property(node, seconds, &Node::localPosition, &Node::SetLocalPosition);
}
Tween MoveLocalY(Node& node, float seconds) {
  return Coordinate(node, seconds, 1, &Node::localPosition, &Node::SetLocalPosition);
}
Tween MoveWorld(Node& node, float seconds) {
  // Where a world point falls in the parent is worked out up the whole tree; it is worked out once a run,
  // when the tween begins or the node changes parents, so that each step costs what a plain move costs.
  struct InParent {
    Ref<Node> parent;
    Affine fromWorld;
    /// The anchored position's origin in the parent.
    Vec2 anchor{0};
  };
  const Ref<Node> ref(&node);
  const auto frame = std::make_shared<InParent>();
  return Tween(
      seconds,
      [=] {
        frame->parent = nullptr;
        return ref ? ref->worldPosition() : Vec2(0);
      },
      [=](Vec2 world) {
        Node* parent = ref ? ref->parent() : nullptr;
        if (!parent) return;
        if (frame->parent.get() != parent) {
          const std::optional<Affine> fromWorld = parent->ToWorld().Inverse();
          // A parent that flattens the plane has no point for it.
          if (!fromWorld) return ref->SetWorldPosition(world);
          *frame = {Ref(parent), *fromWorld, ref->localPosition() - ref->anchoredPosition()};
        }
        ref->SetAnchoredPosition(frame->fromWorld.Point(world) - frame->anchor);
      });
}
Tween MovePivot(Node& node, float seconds) { return Property(node, seconds, &Node::pivot, &Node::SetPivot); }
Tween MoveAnchorMin(Node& node, float seconds) {
  return Property(node, seconds, &Node::anchorMin, &Node::SetAnchorMin);
}
Tween MoveAnchorMax(Node& node, float seconds) {
  return Property(node, seconds, &Node::anchorMax, &Node::SetAnchorMax);
}
Tween Resize(Node& node, float seconds) {
  return Property(node, seconds, &Node::sizeDelta, &Node::SetSizeDelta);
}
Tween Scale(Node& node, float seconds) {
  return Property<Node, Vec2>(node, seconds, &Node::scale, &Node::SetScale);
}
Tween ScaleX(Node& node, float seconds) {
  return Coordinate(node, seconds, 0, &Node::scale, &Node::SetScale);
}
Tween ScaleY(Node& node, float seconds) {
  return Coordinate(node, seconds, 1, &Node::scale, &Node::SetScale);
}
Tween Rotate(Node& node, float seconds) {
  return Property(node, seconds, &Node::rotation, &Node::SetRotation);
}
Tween Tilt(Node& node, float seconds) { return Property(node, seconds, &Node::tilt, &Node::SetTilt); }
Tween Fade(CanvasGroup& group, float seconds) {
  return Property(group, seconds, &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
}
Tween Fade(Graphic& graphic, float seconds) {
  return Property(graphic, seconds, &Graphic::alpha, &Graphic::SetAlpha);
}
Tween Fill(Image& image, float seconds) {
  return Property(image, seconds, &Image::fillAmount, &Image::SetFillAmount);
}

Tween Scroll(ScrollView& view, float seconds) {
  return Property(view, seconds, &ScrollView::normalizedPosition, &ScrollView::SetNormalizedPosition);
}

Tween Reveal(Label& label, float seconds) {
  return Property(label, seconds, &Label::revealed, &Label::SetRevealed).From(0).To(1).Eased(Ease::Linear);
}

Tween Animate(float from, float to, float seconds, std::function<void(float)> show) {
  return Tween(
             seconds, [from] { return Vec2(from); }, [show = std::move(show)](Vec2 value) { show(value.x); })
      .To(to);
}

Tween Count(int from, int to, float seconds, std::function<void(int)> show) {
  // By the fraction, because a float can't hold every int and the last value must be exact.
  return Animate(0, 1, seconds, [=, show = std::move(show)](double fraction) {
    show(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * fraction)));
  });
}
