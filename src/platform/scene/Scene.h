#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/DrawList.h"
#include "platform/scene/Node.h"
#include "platform/ui/Painter.h"

/// The tree of nodes, and the steps of a frame that go over its components.
class Scene {
 public:
  explicit Scene(Vec2 canvasSize);

  /// As large as the canvas, with the world's origin at its centre. The game lives under it.
  Node& root() { return *_root; }
  /// Above the game: what the platform itself shows, such as a sponsor card.
  Node& overlay() { return *_overlay; }
  /// The parent of both.
  Node& top() { return *_top; }

  /// The shown nodes with a tag, in drawing order.
  std::vector<Ref<Node>> FindTagged(std::string_view tag);

  /// Notes that the picture must be laid out and drawn again, all of it: for a change that no node knows of,
  /// such as pictures that went with their bundle.
  void Invalidate() {
    Redraw();
    _forgetPainted = true;
    _layoutAll = _layoutStale = true;
  }

  /// Whether each frame's layout, which lays out only what changed, is checked against laying out everything
  /// from where the frame began; a node placed otherwise is a fault of the frame. For tests: it costs a whole
  /// layout a frame.
  bool checksLayout = false;

 private:
  friend class App;
  friend class Component;
  friend class Node;

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void SendFocus(bool focused);
  void RunDestruction();
  void RunLayout();
  /// Every node's placement and layout marks.
  struct LaidOut;
  std::vector<LaidOut> LayoutSnapshot() const;
  void CheckLayout(const std::vector<LaidOut>& before);
  const DrawList& Draw();
  void Clear();
  template <class F>
  void ForEachRunning(F hook);
  /// As `Invalidate`, for a change that the nodes it touches have noted.
  void Redraw() { _pictureStale = true; }

  std::unique_ptr<Node> _top;
  Node* _root;
  Node* _overlay;
  /// In order of creation.
  std::vector<Ref<Component>> _components;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  /// Whether a node is marked for layout.
  bool _layoutStale = true;
  /// Whether every node is to be laid out.
  bool _layoutAll = false;
  bool _pictureStale = true;
  bool _forgetPainted = false;
  /// Goes up as each picture is painted, so that changes after it bear a stamp that it has not seen.
  std::uint64_t _changeStamp = 1;
  DrawList _drawList;
  Painter::Memory _painted;
};
