/*
 * Reads the test setting afresh on each call, and lends out one tutorial switch by reference.
 */
#include "core/GlobalConstant.h"

#include "platform/scene/App.h"

namespace GlobalConstant {

bool TEST_MODE() { return app().settings()["testMode"] == Json(true); }

bool& CurrentIsTutorial() {
  struct Switch {
    bool on = false;
  };
  return app().Static<Switch>().on;
}

}  // namespace GlobalConstant
