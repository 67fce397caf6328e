/*
 * Moves a component through its stages and runs the matching hooks, each under `App::Guard`, so a
 * failing hook doesn't stop the rest.
 */
#include "platform/scene/Component.h"

#include "platform/scene/App.h"
#include "platform/scene/Scene.h"

void Component::Destroy() { app().scene()._doomedComponents.emplace_back(this); }

void Component::Invalidate() const {
  if (!_node) return;
  // Whatever shows of a component may be what its layout reads, as a label's text is.
  _node->InvalidateLayout();
  _node->Invalidate();
}

void Component::Create() {
  app().scene()._components.emplace_back(this);
  app().Guard([this] { OnCreate(); });
  _stage = Stage::Created;
}

void Component::RefreshShown() {
  const bool alive = _stage == Stage::Created || _stage == Stage::Started;
  if (shown() == (alive && _node->shown())) return;
  if (shown()) {
    // What lives only while shown ends before `OnHide` runs.
    _showing.reset();
    app().Guard([this] { OnHide(); });
    return;
  }
  _showing.emplace();
  if (_stage == Stage::Created) app().scene()._unstarted.emplace_back(this);
  app().Guard([this] { OnShow(); });
}

void Component::Finish() {
  // With the stage set first, `RefreshShown` hides the component whatever its node says, and a
  // second call returns early.
  const Stage last = std::exchange(_stage, Stage::Destroyed);
  if (last == Stage::Built || last == Stage::Destroyed) return;
  RefreshShown();
  app().Guard([this] { OnDestroy(); });
}
