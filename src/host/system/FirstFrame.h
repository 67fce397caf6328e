#pragma once

#include <atomic>
#include <chrono>

/// The moment the game's first frame is shown, for work that would hold it up if it ran sooner. A library
/// opened meanwhile is one: the loader opens one library at a time, and the first frame waits for the
/// graphics driver's.
namespace FirstFrame {

/// From now on, `Await` waits until the first frame has been shown.
void Expect();
void Shown();
/// Returns once the first frame has been shown, when nothing expects one, when `stop` is set, or after
/// `most` at the latest.
void Await(const std::atomic<bool>& stop, std::chrono::milliseconds most = std::chrono::seconds(2));

}  // namespace FirstFrame
