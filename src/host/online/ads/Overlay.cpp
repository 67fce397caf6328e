/*
 * Stops the app's time when an overlay is shown and starts it again when it is hidden. Templates
 * are instantiated under the scene's overlay node, which Close needs no knowledge of.
 */
#include "host/online/ads/Overlay.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/scene/App.h"
#include "platform/scene/Scene.h"

void Overlay::OnShow() { app().time().stopped = true; }

void Overlay::OnHide() { app().time().stopped = false; }

void Overlay::Close() {
  node().SetActive(false);
  node().Destroy();
}

Overlay& Overlay::OpenTemplate(std::string_view path) {
  const Ref<Template> found = app().assets().Load<Template>(path);
  if (!found) throw DataError("no template " + std::string(path));
  return found->Instantiate<Overlay>(app().scene().overlay());
}
