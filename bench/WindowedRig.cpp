#include "bench/WindowedRig.h"

#include "host/storage/Settings.h"

WindowedRig::WindowedRig()
    : _window(std::make_shared<SdlWindow>(
          Settings::Read(DistFolder() / "settings.json")["productName"].ToText())) {
  rig.options.adjustDevice = [this](Device& device) { device.screen = _window; };
  rig.options.canvasHeight = _window->CanvasSize().y;
  rig.options.pixelsPerUnit = _window->PixelsPerUnit();
}

void WindowedRig::Show(const DrawList& list) {
  _window->Measure();
  _window->Show(list);
}
