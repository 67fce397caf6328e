/*
 * Feeds queued host events to the nodes under the fingers. Dispatch drains the queue through Take,
 * which updates the touch list and steers the grip: Press sets it, Move may turn it into a drag,
 * Release ends it. Handlers are found by walking the scene from front to back, then climbing from
 * the hit node to an ancestor. Only the finger that holds the grip reaches press, click and drag
 * handlers.
 */
#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/scene/App.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr float kDragThreshold = 10;

/// `point` is in the node's own space. Stops at the first hit unless `all` are wanted.
void CollectHits(Node& node, const Rect& rect, Vec2 point, bool all, std::vector<Node*>& hits) {
  bool takes = false;
  for (const auto& component : node.components()) {
    const Component::Touch touch = component->TestTouch(point, rect);
    // Returning before the children are walked shuts out the whole branch, whatever the other
    // components said.
    if (touch == Component::Touch::KeepsOut) return;
    takes = takes || touch == Component::Touch::Takes;
  }
  // Later children are tried first and the node itself last, which puts the topmost hit first.
  for (int i = node.childCount() - 1; i >= 0; --i) {
    Node& child = node.child(i);
    const auto toChild = child.active() ? child.placement().ToParent(rect).Inverse() : std::nullopt;
    if (!toChild) continue;
    CollectHits(child, child.placement().RectIn(rect), toChild->Point(point), all, hits);
    if (!all && !hits.empty()) return;
  }
  if (takes) hits.push_back(&node);
}

std::vector<Node*> HitsAt(Vec2 point, bool all) {
  Node& top = app().scene().top();
  std::vector<Node*> hits;
  if (top.rect().Contains(point)) CollectHits(top, top.rect(), point, all, hits);
  return hits;
}

bool IsInteractable(const Node* node) {
  for (; node; node = node->parent()) {
    const auto* group = node->GetComponent<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return true;
}

template <class Handler, class... Params, class... Args>
void Send(const Ref<Node>& node, void (Handler::*event)(Params...), const Args&... args) {
  // By position, since a handler may add components.
  for (std::size_t i = 0, count = node ? node->components().size() : 0; i < count; ++i) {
    if (auto* handler = dynamic_cast<Handler*>(node->components()[i].get())) {
      app().Guard([&] { (handler->*event)(args...); });
    }
  }
}

}  // namespace

bool Input::held() const { return !std::ranges::all_of(_touches, &Touch::ended); }

std::vector<Node*> Input::HitAll(Vec2 point) const { return HitsAt(point, true); }

Node* Input::Hit(Vec2 point) const {
  // A hit in a switched-off group gives null rather than the next node behind, so the group still
  // stops the touch.
  const std::vector<Node*> hits = HitsAt(point, false);
  return !hits.empty() && IsInteractable(hits.front()) ? hits.front() : nullptr;
}

void Input::Dispatch() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : _touches) touch.began = false;
  _keyboard.clear();
  while (!_queue.empty() && Take(_queue.front())) _queue.pop_front();
}

bool Input::Take(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
  const bool gripping = _grip && _grip->finger == event.finger;
  switch (event.kind) {
    case Kind::Down:
      // A finger that is already down is not added twice. If it ended in this frame, its new press
      // waits, so that the end is seen.
      if (touch != _touches.end()) return !touch->ended;
      // When every listed finger has ended, a new one waits until the list is emptied, so that it
      // comes first there.
      if (!_touches.empty() && !held()) return false;
      Press(event);
      return true;
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel:
      if (touch == _touches.end() || touch->ended) return true;
      // A tap whose Down and Up arrive together begins in one frame and ends in the next, so code
      // that polls sees both.
      if (touch->began) return false;
      if (event.kind != Kind::Cancel) {
        touch->position = event.position;
        if (gripping) Move(event.position);
      }
      touch->ended = event.kind != Kind::Move;
      if (gripping && touch->ended) Release(event.kind == Kind::Cancel);
      return true;
    case Kind::Wheel:
      Send(Ref<Node>(HandlerAt<WheelHandler>(event.position)), &WheelHandler::OnWheel, event.position,
           event.wheel);
      return true;
    case Kind::Text:
    case Kind::Composition:
    case Kind::Key:
      _keyboard.push_back(event);
      return true;
  }
  return true;
}

void Input::Press(const InputEvent& event) {
  _touches.push_back({event.finger, event.position});
  if (_touches.size() > 1) {
    // A second finger spoils the click but leaves a drag going, and gets no grip of its own.
    if (_grip) _grip->click = nullptr;
    return;
  }
  _position = event.position;
  // One walk of the scene serves all three kinds of handler.
  Node* const hit = Hit(_position);
  _grip = Grip{event.finger, _position, HandlerAbove<PressHandler>(hit), HandlerAbove<ClickHandler>(hit),
               HandlerAbove<DragHandler>(hit)};
  Send(_grip->press, &PressHandler::OnPointerDown, PointerEvent{_position});
}

void Input::Move(Vec2 position) {
  _position = position;
  const PointerEvent event{position, position - _grip->last};
  if (!_grip->drag || event.delta == Vec2(0)) return;
  if (!_grip->dragging) {
    // `last` stays put until the drag starts, so small moves add up: 6 and then 6 units the same
    // way make 12, which is enough.
    if (Length(event.delta) < kDragThreshold) return;
    _grip->dragging = true;
    _grip->click = nullptr;
    // A press on another node than the drag's ends here, and clearing it keeps Release from
    // sending a second OnPointerUp.
    if (_grip->press != _grip->drag)
      Send(std::exchange(_grip->press, nullptr), &PressHandler::OnPointerUp, event);
    Send(_grip->drag, &DragHandler::OnBeginDrag, event);
  }
  _grip->last = position;
  Send(_grip->drag, &DragHandler::OnDrag, event);
}

void Input::Release(bool cancelled) {
  // The grip is emptied before any handler runs. A cancelled touch still sends OnPointerUp and, if
  // dragging, OnEndDrag.
  const Grip grip = *std::exchange(_grip, std::nullopt);
  const PointerEvent event{_position};
  // Testing again keeps a click from reaching what was covered or switched off while the finger was down.
  const bool clicked = !cancelled && grip.click == HandlerAt<ClickHandler>(_position);
  Send(grip.press, &PressHandler::OnPointerUp, event);
  if (clicked) Send(grip.click, &ClickHandler::OnPointerClick, event);
  if (grip.dragging) Send(grip.drag, &DragHandler::OnEndDrag, event);
}
