#include "host/sdl/SdlAudio.h"

#include <algorithm>
#include <utility>

#include "platform/assets/Asset.h"
#include "platform/base/Log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kForever = -1;
constexpr std::size_t kMostDecodedClips = 24;

void LogUndecodable(const std::string& name) {
  Log::Error(SdlError("[Audio] The clip " + name + " does not decode").what());
}

std::shared_ptr<Mix_Chunk> DecodeOnOwnThread(std::shared_ptr<const std::string> bytes,
                                             const std::string& name) {
  std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(OpenBytes(*bytes), SDL_TRUE), Mix_FreeChunk);
  if (!chunk) LogUndecodable(name);
  // SDL frees a thread's error text by itself only for threads that it started.
  SDL_TLSCleanup();
  return chunk;
}

}  // namespace

class SdlAudio::Channel final : public AudioChannel {
 public:
  Channel(SdlAudio& audio, int number) : _audio(audio), _number(number) { audio._channels[number] = this; }
  ~Channel() override {
    Pause();
    _audio._channels[_number] = nullptr;
  }

  void Play(const AudioClip& clip, bool loop) override {
    Pause();
    if (!_audio._hasDevice) return;
    if (loop && !_audio._streaming) return Stream(clip);
    _loop = loop;
    _awaited = _audio.Decode(clip);
    StartWhenDecoded();
  }

  void Pause() override {
    _awaited = {};
    if (_chunk) Mix_HaltChannel(_number);
    _chunk.reset();
    _music.reset();
    if (_audio._streaming == this) _audio._streaming = nullptr;
  }

  void StartWhenDecoded() {
    if (!_awaited.valid() || _awaited.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _chunk = std::exchange(_awaited, {}).get();
    if (_chunk) Mix_PlayChannel(_number, _chunk.get(), _loop ? kForever : 0);
  }

 private:
  void Stream(const AudioClip& clip) {
    _streamed = clip.bytes;
    _music.reset(Mix_LoadMUSType_RW(OpenBytes(*_streamed), MUS_MP3, SDL_TRUE));
    if (!_music || Mix_PlayMusic(_music.get(), kForever) != 0) return LogUndecodable(clip.assetName());
    _audio._streaming = this;
  }

  SdlAudio& _audio;
  const int _number;
  bool _loop = false;
  Decoded _awaited;
  std::shared_ptr<Mix_Chunk> _chunk;
  Encoded _streamed;
  Handle<Mix_Music, Mix_FreeMusic> _music;
};

SdlAudio::SdlAudio() {
  Mix_Init(MIX_INIT_MP3);
  _hasDevice =
      _subsystem.running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (!_hasDevice) Log::Warning(SdlError("[Audio] There is no sound device, so the game is silent").what());
}

SdlAudio::~SdlAudio() {
  _decoded.clear();
  if (_hasDevice) Mix_CloseAudio();
  Mix_Quit();
}

std::unique_ptr<AudioChannel> SdlAudio::OpenChannel() {
  const std::size_t number = std::ranges::find(_channels, nullptr) - _channels.begin();
  if (number == _channels.size()) {
    _channels.push_back(nullptr);
    if (_hasDevice) Mix_AllocateChannels(static_cast<int>(_channels.size()));
  }
  return std::make_unique<Channel>(*this, static_cast<int>(number));
}

void SdlAudio::Update() {
  for (Channel* channel : _channels) {
    if (channel) channel->StartWhenDecoded();
  }
  // A clip that nothing holds any more went with its bundle, as a case's voices go with the case: its sound
  // is not kept for a next time. A channel that plays it holds what it plays. One still decoding is left
  // until it is done, as letting go of it would wait for it.
  std::erase_if(_decoded, [](const std::pair<Encoded, Decoded>& known) {
    return known.first.use_count() == 1 &&
           known.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

void SdlAudio::SetSuspended(bool suspended) {
  if (!_hasDevice) return;
  constexpr int kEveryChannel = -1;
  suspended ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
  suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

SdlAudio::Decoded SdlAudio::Decode(const AudioClip& clip) {
  const auto known = std::ranges::find(_decoded, clip.bytes, &std::pair<Encoded, Decoded>::first);
  if (known != _decoded.end()) {
    _decoded.splice(_decoded.begin(), _decoded, known);
  } else {
    // The task lets go of the bytes once it is done with them, as it lasts as long as what it decoded.
    _decoded.emplace_front(
        clip.bytes, std::async(std::launch::async, [bytes = clip.bytes, name = clip.assetName()]() mutable {
          return DecodeOnOwnThread(std::exchange(bytes, {}), name);
        }));
    if (_decoded.size() > kMostDecodedClips) _decoded.pop_back();
  }
  return _decoded.front().second;
}
