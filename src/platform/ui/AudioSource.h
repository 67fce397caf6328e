#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/device/Audio.h"
#include "platform/scene/Node.h"

/// Plays one clip at a time, for as long as its node lives.
class AudioSource final : public Component {
 public:
  Ref<AudioClip> clip;
  bool loop = false;

  /// Plays `clip` from its beginning.
  void Play();
  void Pause();

 private:
  std::unique_ptr<AudioChannel> _channel;

  FIELDS(Component, clip, loop)
};
