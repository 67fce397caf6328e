#pragma once

#include "core/Singletons.h"
#include "platform/ui/AudioSource.h"

/// Plays a sound that exists in Chinese only, and stays silent in other languages.
class TempAudioControl final : public BaseBehaviour {
 protected:
  void OnStart() override;

 private:
  Ref<AudioSource> audioSource;

  FIELDS(BaseBehaviour, audioSource)
};
