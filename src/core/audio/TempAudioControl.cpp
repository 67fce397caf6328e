/*
 * Checks the language once, in `OnStart`, so a later change starts nothing.
 */
#include "core/audio/TempAudioControl.h"

#include "platform/assets/Localization.h"

REGISTER_TYPE(TempAudioControl);

void TempAudioControl::OnStart() {
  if (Language::IsChinese(app().localization().language())) audioSource->Play();
}
