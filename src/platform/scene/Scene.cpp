#include "platform/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/scene/App.h"
#include "platform/ui/Painter.h"

namespace {

// A size that layout changes can move what was laid out before it.
constexpr int kMostLayoutPasses = 3;

Node& AddLayer(Node& parent, std::string name) {
  Node& layer = parent.AddChild(std::move(name));
  layer.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .sizeDelta = Vec2(0)});
  return layer;
}

}  // namespace

Scene::Scene(Vec2 canvasSize) : _top(std::make_unique<Node>("")) {
  _top->_placement.sizeDelta = canvasSize;
  _top->_scene = this;
  _root = &AddLayer(*_top, "Root");
  _overlay = &AddLayer(*_top, "Overlay");
}

std::vector<Ref<Node>> Scene::FindTagged(std::string_view tag) {
  std::vector<Ref<Node>> tagged;
  _top->Visit(false, [&](Node& node) {
    if (node.tag == tag) tagged.emplace_back(&node);
  });
  return tagged;
}

template <class F>
void Scene::ForEachRunning(F hook) {
  App& running = app();
  // By position, since a hook may create components. None is removed before the end of the frame.
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    Component* component = _components[i].get();
    if (component && component->shown() && component->_stage == Component::Stage::Started) {
      running.Guard([&] { hook(*component); });
    }
  }
}

void Scene::RunStarts() {
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      if (!component || !component->shown() || component->_stage != Component::Stage::Created) continue;
      component->_stage = Component::Stage::Started;
      app().Guard([&] { component->OnStart(); });
    }
  }
}

void Scene::RunFixedUpdates() {
  ForEachRunning([](Component& component) { component.OnFixedUpdate(); });
}

void Scene::RunUpdates() {
  ForEachRunning([seconds = app().time().delta](Component& component) { component.OnUpdate(seconds); });
}

void Scene::SendFocus(bool focused) {
  ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::RunDestruction() {
  if (_doomedNodes.empty() && _doomedComponents.empty()) return;
  // A last hook may doom more.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (!component) continue;
      component->Finish();
      component->node().MarkChanged();
      std::erase_if(component->node()._components,
                    [gone = component.get()](const auto& c) { return c.get() == gone; });
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (!node) continue;
      for (const Ref<Component>& component : node->ComponentsBelow()) component->Finish();
      node->Detach();
    }
  }
  std::erase_if(_components, [](const Ref<Component>& component) { return !component; });
  Redraw();
}

void Scene::RunLayout() {
  for (int pass = 0; pass < kMostLayoutPasses && _layoutStale; ++pass) {
    _layoutStale = false;
    app().Guard([this] { _top->UpdateLayout(); });
  }
}

const DrawList& Scene::Draw() {
  _pictureStale = false;
  if (std::exchange(_forgetPainted, false)) _painted.Forget();
  ++_changeStamp;
  app().Guard([this] { Painter::Paint(*_top, _drawList, _painted, _changeStamp); });
  return _drawList;
}

void Scene::Clear() {
  _root->DestroyChildren();
  _overlay->DestroyChildren();
  RunDestruction();
}
