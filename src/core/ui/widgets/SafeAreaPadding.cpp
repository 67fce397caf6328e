/*
 * Turns the safe area into the node's anchors, at creation and again on an update that finds the
 * area changed.
 */
#include "core/ui/widgets/SafeAreaPadding.h"

#include "platform/device/Screen.h"

REGISTER_TYPE(SafeAreaPadding);

void SafeAreaPadding::Refresh() {
  const Screen& screen = *app().device().screen;
  if (screen.SafeArea() == LastSafeArea) return;
  LastSafeArea = screen.SafeArea();
  // Anchors are fractions: an area that starts 100 up a canvas 2000 high gives 0.05. The
  // horizontal inset is set along with it.
  if (bottom) node().SetAnchorMin(LastSafeArea.min / screen.CanvasSize());
  if (top) node().SetAnchorMax(LastSafeArea.max / screen.CanvasSize());
}
