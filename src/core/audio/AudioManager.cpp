/*
 * Creates four audio sources, restores the player's switches and plays clips on those sources.
 * Music needs both the player's switch and `_allowPlayMusic`; effects end in `PlayOn`, which
 * checks the sound switch. `InitManager` has to run before anything is played or paused, since the
 * sources do not exist until then.
 */
#include "core/audio/AudioManager.h"

#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "platform/assets/Bundle.h"
#include "tools/bundles/ABManager.h"

namespace {

Ref<AudioClip> LoadClip(std::string_view path) { return ResManager::Load<AudioClip>(path); }

}  // namespace

void AudioManager::InitManager() {
  Node& sources = node().AddChild("AudioManager");
  _audioSourceMusic = &sources.AddComponent<AudioSource>();
  _audioSourceSound = &sources.AddComponent<AudioSource>();
  _audioSourceSound2 = &sources.AddComponent<AudioSource>();
  _audioSourceSoundButtonClick = &sources.AddComponent<AudioSource>();

  // A switch that was never saved counts as 1, so a new player starts with music and sound on.
  music = app().store().GetInt(PrefsKeys::Music, 1) == 1;
  sound = app().store().GetInt(PrefsKeys::Sound, 1) == 1;
  onMusicValueChange.Emit(music);
  onSoundValueChange.Emit(sound);
  LoadAudioClip();
  StartMusic();
}

void AudioManager::LoadAudioClip() {
  _bgm = LoadClip("Audio/bgm");
  CloseDoor = LoadClip("Audio/close_door");
  ClickSuccess = LoadClip("Audio/click_success");
  ClickError = LoadClip("Audio/click_error");
  GameComplete = LoadClip("Audio/game_complete");
  Scan = LoadClip("Audio/scan");
  UseLightning = LoadClip("Audio/use_lightning");
  TimeUp = LoadClip("Audio/time_up");
  ShowDialog = LoadClip("Audio/show_dialog");
  ScoreChange = LoadClip("Audio/score_change");
}

void AudioManager::StartMusic() {
  if (!music || !_allowPlayMusic) return;
  // Loads the whole set again, not just the music, if the music clip is absent.
  if (!_bgm) LoadAudioClip();
  _audioSourceMusic->clip = _bgm;
  _audioSourceMusic->loop = true;
  _audioSourceMusic->Play();
}

void AudioManager::PauseMusic() { _audioSourceMusic->Pause(); }

void AudioManager::ToggleMusic() {
  music = !music;
  onMusicValueChange.Emit(music);
  // Switching on may still leave silence, because `StartMusic` also respects `_allowPlayMusic`.
  music ? StartMusic() : PauseMusic();
}

void AudioManager::ToggleMusicSave() {
  ToggleMusic();
  PrefsUtil::SetInt(PrefsKeys::Music, music);
}

void AudioManager::ToggleSound() {
  sound = !sound;
  onSoundValueChange.Emit(sound);
  PrefsUtil::SetInt(PrefsKeys::Sound, sound);
}

// Leaves the player's switch alone: a true `status` starts nothing while `music` is off.
void AudioManager::UpdateAllowMusicStatus(bool status) {
  _allowPlayMusic = status;
  status ? StartMusic() : PauseMusic();
}

void AudioManager::PlaySound(const Ref<AudioClip>& clip) { PlayOn(*_audioSourceSound, clip, "PlaySound: "); }

void AudioManager::PlaySound(std::string_view path) {
  // Checked here as well as in `PlayOn`, so that no clip is loaded for a muted player.
  if (sound) PlaySound(LoadClip(path));
}

void AudioManager::PlaySound(std::string_view abName, std::string_view path) {
  if (!sound) return;
  if (const Ref<Bundle> bundle = Sablecrest::ABManager::Inst().GetAssetBundle(abName)) {
    PlaySound(bundle->Load<AudioClip>(path));
  }
}

// Has a source of its own, so it can sound over an effect from `PlaySound` without cutting it off.
void AudioManager::PlaySound2(const Ref<AudioClip>& clip) {
  PlayOn(*_audioSourceSound2, clip, "PlaySound2: ");
}

void AudioManager::PlaySoundButtonClick(const Ref<AudioClip>& clip) {
  PlayOn(*_audioSourceSoundButtonClick, clip, "PlaySoundButtonClick: ");
}

void AudioManager::PlayOn(AudioSource& source, const Ref<AudioClip>& clip, std::string_view logPrefix) const {
  // An empty clip, such as one that a bundle lacks, ends here and leaves the source's current
  // sound running.
  if (!sound || !clip) return;
  LogUtils::Log(std::string(logPrefix) + clip->assetName());
  source.clip = clip;
  source.Play();
}
