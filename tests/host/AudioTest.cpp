/*
 * Plays clips through the real mixer and judges them by the bytes it sends out. `Start` picks a
 * driver, opens `audio` and hooks the end of the mix, where a callback notes in `loud` whether the
 * latest buffer held a nonzero byte. The tests then poll that flag, or the log, through `Becomes`.
 * `audio` is empty until `Start`, so a test calls it first.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <span>

#include "host/sdl/SdlAudio.h"
#include "host/storage/FolderPackage.h"
#include "platform/assets/Archive.h"
#include "platform/assets/Asset.h"
#include "rig/LogRecorder.h"
#include "rig/Process.h"

namespace {

std::string BakedVoiceLine() {
  const Archive bundle(ReadWholeFile(DistFolder() / "package/assets/Android/case_dujiaoxi").value());
  for (const std::string& entry : bundle.Entries()) {
    if (entry.ends_with(".mp3")) return bundle.Read(entry);
  }
  throw std::runtime_error("the case has no voice");
}

/// The real mixer on a sound card that plays to nowhere, with an ear on what it sends there.
class AudioTest : public testing::Test {
 protected:
  // The hint has to be set before `audio` opens the device, as the driver is chosen there. The
  // override priority lets it win over a driver named in the environment.
  void Start(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    audio.emplace();
    Mix_SetPostMix(
        [](void* test, Uint8* samples, int length) {
          static_cast<AudioTest*>(test)->loud =
              std::ranges::any_of(std::span(samples, length), [](Uint8 byte) { return byte != 0; });
        },
        this);
  }
  // This body runs before the members are destroyed, so the mixer stops writing to `loud` while it
  // still exists.
  ~AudioTest() override { Mix_SetPostMix(nullptr, nullptr); }

  // The comma runs `Update` before the condition at each attempt, so the audio moves on while the
  // test waits.
  bool Becomes(const std::function<bool()>& condition) {
    return Eventually([&] { return audio->Update(), condition(); }, 20);
  }
  bool Sounds() {
    return Becomes([&] { return loud.load(); });
  }
  bool FallsSilent() {
    return Becomes([&] { return !loud; });
  }

  LogRecorder log;
  // Written by the callback on the mixer's thread and read by the test's.
  std::atomic<bool> loud = false;
  std::optional<SdlAudio> audio;
};

TEST_F(AudioTest, PlaysOnAfterItsClipIsGoneAndStopsWithItsChannel) {
  Start("dummy");
  for (const bool loop : {false, true}) {
    auto channel = audio->OpenChannel();
    channel->Play(AudioClip(BakedVoiceLine()), loop);
    EXPECT_TRUE(Sounds());
    // A looping clip plays as the mixer's music and one played once does not, so both ways through
    // are taken.
    EXPECT_EQ(Mix_PlayingMusic(), loop);
    channel.reset();
    // Asked with no `Update` in between: letting the channel go must itself stop the sound.
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(AudioTest, LetsGoOfWhatItDecodedOfAClipOnceTheClipIsGoneAndDoneWith) {
  Start("dummy");
  auto channel = audio->OpenChannel();
  // Weak pointers, so that watching the bytes does not keep them.
  std::weak_ptr<const std::string> heard, held;
  {
    const AudioClip clip(BakedVoiceLine());
    heard = clip.bytes;
    channel->Play(clip, false);
    EXPECT_TRUE(Sounds());
  }
  const AudioClip kept(BakedVoiceLine());
  held = kept.bytes;
  channel->Play(kept, false);
  EXPECT_TRUE(Sounds());
  audio->Update();
  EXPECT_TRUE(heard.expired());
  EXPECT_FALSE(held.expired()) << "its clip is still there to be played again";
}

TEST_F(AudioTest, LogsAClipThatDoesNotDecode) {
  Start("dummy");
  const auto channel = audio->OpenChannel();
  for (const bool loop : {false, true}) {
    for (const std::string& bytes : {std::string(), std::string(4000, 'x'), BakedVoiceLine().substr(0, 30)}) {
      // Cleared for each clip, so that one error for each `Play` is asked for, neither none nor
      // two.
      log.Clear();
      AudioClip clip(bytes);
      clip.SetAssetName("broken");
      channel->Play(clip, loop);
      ASSERT_TRUE(Becomes([&] { return !log.Errors().empty(); })) << bytes.size();
      EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("broken does not decode")));
    }
  }
}

TEST_F(AudioTest, IsQuietlySilentWithoutASoundDevice) {
  Start("none-such");
  const auto channel = audio->OpenChannel();
  for (const bool loop : {false, true}) channel->Play(AudioClip(BakedVoiceLine()), loop);
  audio->Update();
  audio->SetSuspended(true);
  // One line for the two plays, the update and the suspension together.
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
