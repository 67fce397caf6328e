#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/device/InputEvent.h"
#include "platform/scene/Node.h"
#include "platform/ui/Pointer.h"

/// Takes the host's events, sends them to the nodes they hit, and tells what the fingers do in this frame.
class Input {
 public:
  /// A finger on the screen. One that lifts stays listed for that frame, so it is seen in at least two.
  struct Touch {
    int finger;
    Vec2 position;
    bool began = true;
    bool ended = false;
  };

  void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
  /// Runs this frame's events.
  void Dispatch();

  /// In the order they went down.
  const std::vector<Touch>& touches() const { return _touches; }
  /// Whether the first finger went down in this frame.
  bool pressed() const { return !_touches.empty() && _touches.front().began; }
  /// Whether any finger is down.
  bool held() const;
  /// Where the first finger is, or last was.
  Vec2 position() const { return _position; }
  /// This frame's text, composition and key events.
  const std::vector<InputEvent>& keyboard() const { return _keyboard; }

  /// Every node that would take a touch at a point, topmost first.
  std::vector<Node*> HitAll(Vec2 point) const;
  /// The node that takes a touch at a point, unless its group is not interactable.
  Node* Hit(Vec2 point) const;
  /// The node whose handlers of a kind would hear of a touch at a point.
  template <class Handler>
  Node* HandlerAt(Vec2 point) const {
    return HandlerAbove<Handler>(Hit(point));
  }

 private:
  /// The node whose handlers of a kind would hear of a touch that hit `node`: it or its nearest ancestor.
  template <class Handler>
  static Node* HandlerAbove(Node* node) {
    while (node && !node->GetComponent<Handler>()) node = node->parent();
    return node;
  }

  /// What the first finger has got hold of.
  struct Grip {
    int finger;
    Vec2 last;
    Ref<Node> press, click, drag;
    bool dragging = false;
  };

  /// False when the event has to wait for the next frame.
  bool Take(const InputEvent& event);
  void Press(const InputEvent& event);
  void Move(Vec2 position);
  void Release(bool cancelled);

  std::deque<InputEvent> _queue;
  std::vector<Touch> _touches;
  std::vector<InputEvent> _keyboard;
  std::optional<Grip> _grip;
  Vec2 _position{0};
};
