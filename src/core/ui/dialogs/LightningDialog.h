#pragma once

#include <string>

#include "core/ui/DialogPanel.h"
#include "core/ui/topbar/LightningUnfoldMoveAnim.h"

/// Base of the dialogs that offer lightning for a video and count down to the next one that comes by itself.
class LightningDialog : public DialogPanel {
 public:
  Ref<Button> btExit;
  Ref<Button> btGet;
  Ref<Label> tvLightning;
  Ref<Label> tvTime;
  Ref<Label> tvAutoAddLightningTip;
  Ref<LightningUnfoldMoveAnim> lightningUnfoldMoveAnim;
  /// Covers `btGet` while the reward flies.
  Ref<Image> ivBtGetDisable;

  void OnPop() override;

 protected:
  /// Everything but the exit button.
  void Open(std::string getPosition, std::string videoPosition);
  void OnShow() override;

 private:
  void ShowRefill(int lightning);
  void GrantReward();

  bool _popped = false;

  FIELDS(DialogPanel, btExit, btGet, tvLightning, tvTime, tvAutoAddLightningTip, lightningUnfoldMoveAnim,
         ivBtGetDisable)
};

/// Opened from the top bar.
class UIPanel_AddLightning final : public LightningDialog {
 public:
  void Init() override;
};

/// Opened when something costs more lightning than the player has.
class UIPanel_LightningNotEnough final : public LightningDialog {
 public:
  void Init() override;
};
