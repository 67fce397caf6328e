#include "host/system/FirstFrame.h"

#include <thread>

namespace FirstFrame {

namespace {

std::atomic<bool> awaited = false;
/// Often enough that a quit before the first frame goes unnoticed.
constexpr auto kLook = std::chrono::milliseconds(10);

}  // namespace

void Expect() { awaited = true; }

void Shown() { awaited = false; }

void Await(const std::atomic<bool>& stop, std::chrono::milliseconds most) {
  const auto end = std::chrono::steady_clock::now() + most;
  while (awaited && !stop && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(kLook);
}

}  // namespace FirstFrame
