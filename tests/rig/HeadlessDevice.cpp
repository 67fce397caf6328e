/*
 * Keeps time and sound under a test's control: the clock moves by hand, repeating jobs run when
 * RunDue finds them due, and channels write what they play into one shared list.
 */
#include "rig/HeadlessDevice.h"

#include <cmath>

#include "platform/assets/Asset.h"

namespace {

class RecordingChannel final : public AudioChannel {
 public:
  explicit RecordingChannel(std::vector<RecordingAudio::Sound>& played) : _played(played) {}
  ~RecordingChannel() override { Pause(); }

  void Play(const AudioClip& clip, bool loop) override {
    // Marks the previous sound as stopped before the index moves on to the new one.
    Pause();
    _current = _played.size();
    _played.push_back({clip.assetName(), loop});
  }
  void Pause() override {
    // The list is open to tests, so the index may be past its end if it was cleared.
    if (_current && *_current < _played.size()) _played[*_current].stopped = true;
  }

 private:
  std::vector<RecordingAudio::Sound>& _played;
  std::optional<std::size_t> _current;
};

}  // namespace

void ManualClock::Advance(double seconds) { _microseconds += std::llround(seconds * 1e6); }

void InlineWorkers::Repeat(double seconds, std::function<void()> job) {
  const std::int64_t period = std::llround(seconds * 1000);
  _repeating.push_back({period, _clock.UnixMilliseconds() + period, std::move(job)});
}

void InlineWorkers::RunDue() {
  const std::int64_t now = _clock.UnixMilliseconds();
  for (Repeating& repeating : _repeating) {
    if (now < repeating.due) continue;
    repeating.due += repeating.period;
    // Missed runs are dropped. With a period of 1000, due at 1000 and now at 5500, the job runs
    // once and is next due at 6500.
    if (repeating.due <= now) repeating.due = now + repeating.period;
    repeating.job();
  }
}

std::unique_ptr<AudioChannel> RecordingAudio::OpenChannel() {
  return std::make_unique<RecordingChannel>(played);
}
