#pragma once

#include "platform/base/Log.h"
#include "rig/Rig.h"

/// The least of a running game that a reader needs: the engine on the rig's device, with its services and an
/// empty scene. The log and the analytics events go nowhere, so that a long run leaves nothing growing
/// behind. The run ends when this goes.
class FuzzApp {
 public:
  explicit FuzzApp(RigOptions options = {.firstScene = ""});
  ~FuzzApp();
  FuzzApp(const FuzzApp&) = delete;
  FuzzApp& operator=(const FuzzApp&) = delete;

  Rig& rig() { return _rig; }
  /// Runs frames until what an input set off has been answered and has done its work.
  void Settle(int frames = 3) { _rig.Frame(frames); }

 private:
  Rig _rig;
  Log::Sink _rigSink;
};
