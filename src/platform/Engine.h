#pragma once

// The parts of the engine that nearly every screen is written with.

#include <fmt/core.h>

#include "platform/anim/Sequence.h"
#include "platform/assets/Template.h"
#include "platform/base/Log.h"
#include "platform/device/Store.h"
#include "platform/scene/App.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
