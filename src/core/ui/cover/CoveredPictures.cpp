#include "core/ui/cover/CoveredPictures.h"

#include "platform/device/Screen.h"
#include "platform/scene/App.h"
#include "platform/scene/Scene.h"

namespace {

/// A picture that takes longer is shown late rather than keeping the game behind the cover.
constexpr double kLongestWait = 3;

Screen& TheScreen() { return *app().device().screen; }

}  // namespace

namespace CoveredPictures {

void Closed() { TheScreen().SetCovered(true); }

void Opening() { TheScreen().SetCovered(false); }

Routine AwaitReady() {
  if (!TheScreen().HoldsPicturesBack()) co_return;
  const double giveUp = app().time().now + kLongestWait;
  // The last frame shown may be older than what the cover now hides.
  app().scene().Invalidate();
  co_await NextFrame();
  co_await Until([&giveUp] {
    if (TheScreen().PicturesReady() || app().time().now >= giveUp) return true;
    // Pictures are uploaded as frames are drawn.
    app().scene().Invalidate();
    return false;
  });
}

}  // namespace CoveredPictures
