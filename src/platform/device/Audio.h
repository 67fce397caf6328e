#pragma once

#include <memory>

class AudioClip;

/// Plays one clip at a time, and falls silent when it is destroyed.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;

  /// Starts from the beginning, in place of whatever plays. A clip that does not decode is logged.
  virtual void Play(const AudioClip& clip, bool loop) = 0;
  virtual void Pause() = 0;
};

/// The sound output.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<AudioChannel> OpenChannel() = 0;
};
