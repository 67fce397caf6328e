#pragma once

#include "core/ui/DialogPanel.h"

/// The player's name, the two sound switches, the language, and the ways to the game's pages outside.
class UIPanel_Settings final : public DialogPanel {
 public:
  Ref<Button> btClose, btPlayName, btFeedback, btPrivacy, btTerms, btLanguage, btMusic, btSound;
  Ref<Label> tvPlayerName;
  Ref<Image> ivMusicOn, ivMusicOff, ivSoundOn, ivSoundOff;

  void Init() override;

 protected:
  void OnShow() override;

 private:
  void ShowPlayerName();
  void ShowSwitches();
  void ClickPlayerName();

  FIELDS(DialogPanel, btClose, btPlayName, btFeedback, btPrivacy, btTerms, btLanguage, btMusic, btSound,
         tvPlayerName, ivMusicOn, ivMusicOff, ivSoundOn, ivSoundOff)
};
