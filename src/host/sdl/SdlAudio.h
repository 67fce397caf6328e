#pragma once

#include <SDL2/SDL_mixer.h>

#include <future>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/Sdl.h"
#include "platform/device/Audio.h"

/// Sound through SDL_mixer, or silence where there is no sound device. A looping clip is streamed. Any other
/// is decoded on a thread and begins at the first `Update` after that; the latest are kept decoded for as
/// long as their clips last.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  std::unique_ptr<AudioChannel> OpenChannel() override;

  /// Call it every frame.
  void Update();
  /// Holds every sound where it is, or lets them all go on.
  void SetSuspended(bool suspended);

 private:
  class Channel;
  using Encoded = std::shared_ptr<const std::string>;
  /// Null for a clip that does not decode.
  using Decoded = std::shared_future<std::shared_ptr<Mix_Chunk>>;

  Decoded Decode(const AudioClip& clip);

  SdlSubsystem _subsystem{SDL_INIT_AUDIO};
  bool _hasDevice = false;
  /// By the mixer's channel number; null where that is free.
  std::vector<Channel*> _channels;
  /// The mixer streams one clip at a time.
  const Channel* _streaming = nullptr;
  /// The latest first.
  std::list<std::pair<Encoded, Decoded>> _decoded;
};
