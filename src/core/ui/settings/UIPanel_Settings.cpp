/*
 * Init connects the buttons to links, other panels and the sound switches. A click on a switch
 * does not touch its images: it toggles AudioManager, whose change signals lead back to
 * ShowSwitches. The images therefore follow the audio state even when something else changes it.
 * The player's name is read on opening and again when its editor closes.
 */
#include "core/ui/settings/UIPanel_Settings.h"

#include "core/UrlHelper.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/AudioManager.h"
#include "core/ui/UIPanelHelper.h"
#include "platform/assets/Localization.h"

REGISTER_TYPE(UIPanel_Settings);

namespace {

void ReportSwitch(const std::string& event, bool on) {
  BuriedPointHelper::Instance()->TrackEvent(event, {{"enable", on ? "True" : "False"}});
}

// Reports the state after the toggle, so turning the music off sends "False".
void ClickMusic() {
  AudioManager::Instance()->ToggleMusicSave();
  ReportSwitch("chang_music", AudioManager::Instance()->music);
}

void ClickSound() {
  AudioManager::Instance()->ToggleSound();
  ReportSwitch("chang_sound", AudioManager::Instance()->sound);
}

}  // namespace

void UIPanel_Settings::Init() {
  Enter();
  OnReportedClick(this, *btClose, "设置页面点击关闭", [this] { Leave(); });
  OnReportedClick(this, *btPlayName, "设置页面点击玩家名字", [this] { ClickPlayerName(); });
  OnReportedClick(this, *btFeedback, "设置页面点击反馈", UrlHelper::Email);
  OnReportedClick(this, *btPrivacy, "设置页面点击隐私政策", UrlHelper::Privacy);
  OnReportedClick(this, *btTerms, "设置页面点击服务条款", UrlHelper::Terms);
  OnReportedClick(this, *btMusic, "设置页面点击背景音乐开关", ClickMusic);
  OnReportedClick(this, *btSound, "设置页面点击音效开关", ClickSound);
  OnReportedClick(this, *btLanguage, "设置页面点击语言", [] { UIPanelHelper::Instance()->PushLanguage(); });
  // The first display, before any change signal or editor has called for one.
  ShowPlayerName();
  ShowSwitches();
}

void UIPanel_Settings::OnShow() {
  // Both signals redraw both pairs from AudioManager, so the value they carry is ignored.
  AudioManager::Instance()->onMusicValueChange.Connect(whileShown(), [this](bool) { ShowSwitches(); });
  AudioManager::Instance()->onSoundValueChange.Connect(whileShown(), [this](bool) { ShowSwitches(); });
}

void UIPanel_Settings::ShowPlayerName() { tvPlayerName->SetText(app().localization().Token("PlayerName")); }

void UIPanel_Settings::ShowSwitches() {
  const AudioManager& audio = *AudioManager::Instance();
  // Each switch has two images, of which exactly one is active.
  ivMusicOn->node().SetActive(audio.music);
  ivMusicOff->node().SetActive(!audio.music);
  ivSoundOn->node().SetActive(audio.sound);
  ivSoundOff->node().SetActive(!audio.sound);
}

void UIPanel_Settings::ClickPlayerName() {
  const PanelResult editor = UIPanelHelper::Instance()->PushEditPlayerName(true, false);
  // However the editor closes, the name is read again; if it was not changed, the same text is set
  // once more.
  editor->onPop.Connect(this, [this](const Args&) { ShowPlayerName(); });
}
