/*
 * Passes messages on to the engine's log only in test mode, asking for the mode again on each
 * call.
 */
#include "core/LogUtils.h"

#include "core/GlobalConstant.h"
#include "platform/base/Log.h"

bool LogUtils::isLog() { return GlobalConstant::TEST_MODE(); }

void LogUtils::Log(std::string_view msg) {
  if (isLog()) ::Log::Info(msg);
}

void LogUtils::LogError(std::string_view msg) {
  if (isLog()) ::Log::Error(msg);
}
