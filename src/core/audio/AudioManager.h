#pragma once

#include <string_view>

#include "core/Singletons.h"
#include "platform/ui/AudioSource.h"

/// Plays the music and the sound effects, as far as the player's two switches allow.
class AudioManager final : public BaseManager<AudioManager> {
 public:
  void InitManager() override;
  void LoadAudioClip();

  /// From its beginning.
  void StartMusic();
  void PauseMusic();
  /// For this run only.
  void ToggleMusic();
  void ToggleMusicSave();
  void ToggleSound();
  void UpdateAllowMusicStatus(bool status);

  /// Effects and voice lines share a source, so each cuts off the one before it.
  void PlaySound(const Ref<AudioClip>& clip);
  void PlaySound(std::string_view path);
  /// Silence when the bundle is not loaded or lacks the clip.
  void PlaySound(std::string_view abName, std::string_view path);
  void PlaySound2(const Ref<AudioClip>& clip);
  void PlaySoundButtonClick(const Ref<AudioClip>& clip);

  bool music = true;
  bool sound = true;
  Signal<bool> onMusicValueChange;
  Signal<bool> onSoundValueChange;

  Ref<AudioClip> CloseDoor, ClickSuccess, ClickError, GameComplete, Scan, UseLightning, TimeUp, ShowDialog,
      ScoreChange;

 private:
  void PlayOn(AudioSource& source, const Ref<AudioClip>& clip, std::string_view logPrefix) const;

  Ref<AudioSource> _audioSourceMusic, _audioSourceSound, _audioSourceSound2, _audioSourceSoundButtonClick;
  Ref<AudioClip> _bgm;
  bool _allowPlayMusic = true;
};
