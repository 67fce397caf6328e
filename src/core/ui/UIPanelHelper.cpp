/*
 * Gives each panel a typed way to be opened, and packs the parameters into `Args` by position.
 * That order is an agreement with the panel that unpacks them, so it can't be changed on one side
 * alone. Sounds, progress records and events that belong to an opening are handled here, before
 * the push. The two `Pop` methods hand a result back on the way down.
 */
#include "core/ui/UIPanelHelper.h"

#include "cases/content/CaseConfig.h"
#include "cases/content/ClueConfig.h"
#include "cases/content/DialogueConfig.h"
#include "cases/content/LevelConfig.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"

namespace {

UIPanelManager& Panels() { return *UIPanelManager::Instance(); }

// For the panels that open with the common dialog sound. Those that are silent or have a sound of
// their own call `Push` directly.
PanelResult PushDialog(UIPanelName panelName, const Args& arguments = {}) {
  FeedbackHelper::ShowDialog();
  return Panels().Push(panelName, arguments);
}

}  // namespace

PanelResult UIPanelHelper::PushHomeAndReplace() { return Panels().PushAndReplace(UIPanelName::Home); }

PanelResult UIPanelHelper::PushCaseHome(Ref<CaseConfig> config, int index, bool inCaseByHand, bool isGuid) {
  // Entering by hand is what marks the case as started; the event below is sent either way. The
  // panel is not told of `inCaseByHand`.
  if (inCaseByHand) PrefsUtil::AddStringListValue(PrefsKeys::StartCase, config->Id());
  BuriedPointHelper::Instance()->TrackEvent("pass_level_case", {{"data", config->Id()}});
  return Panels().Push(UIPanelName::CaseHome, Args{config, index, isGuid});
}

PanelResult UIPanelHelper::PushGame(Ref<GameConfig> gameConfig, bool replace) {
  // The cast is empty for a game that is not a level, so such a game is opened without being
  // recorded as started.
  if (const auto level = gameConfig.As<LevelConfig>())
    PrefsUtil::AddStringListValue(PrefsKeys::StartLevel, level->Id());
  const Args arguments{gameConfig};
  return replace ? Panels().PushAndReplace(UIPanelName::Game, arguments)
                 : Panels().Push(UIPanelName::Game, arguments);
}

PanelResult UIPanelHelper::PushGamePause() { return PushDialog(UIPanelName::GamePause); }

PanelResult UIPanelHelper::PushDialogue(Ref<DialogueConfig> dialogueConfig, bool isReplay) {
  return Panels().Push(UIPanelName::Dialogue, Args{dialogueConfig, isReplay});
}

PanelResult UIPanelHelper::PushNewClue(Ref<ClueConfig> clueConfig) {
  // Takes the place of the dialog sound, which would share its audio source and cut it off.
  FeedbackHelper::DiscoveryClue();
  return Panels().Push(UIPanelName::NewClue, Args{clueConfig});
}

PanelResult UIPanelHelper::PushTimeUp(int targetNum) {
  return Panels().Push(UIPanelName::TimeUp, Args{targetNum});
}

PanelResult UIPanelHelper::PushGameComplete(Ref<LevelConfig> levelConfig, int score, int time,
                                            int levelIndex) {
  // Three integers follow one another here, so exchanging two would still compile and show wrong
  // figures.
  return Panels().Push(UIPanelName::GameComplete, Args{levelConfig, score, time, levelIndex});
}

PanelResult UIPanelHelper::PushArrestFailed() { return Panels().Push(UIPanelName::ArrestFailed); }

PanelResult UIPanelHelper::PushFindClue(Ref<ClueConfig> clueConfig, int time, std::string title) {
  return PushDialog(UIPanelName::FindClue, {clueConfig, time, std::move(title)});
}

PanelResult UIPanelHelper::PushCaseNavigation(int index, Ref<CaseConfig> caseConfig, bool showTutorialTip) {
  // The index comes before the case, the reverse of `PushCaseHome`.
  return PushDialog(UIPanelName::CaseNavigation, {index, caseConfig, showTutorialTip});
}

PanelResult UIPanelHelper::PushLightningNotEnough() { return PushDialog(UIPanelName::LightningNotEnough); }
PanelResult UIPanelHelper::PushStarNotEnough() { return PushDialog(UIPanelName::StarNotEnough); }
PanelResult UIPanelHelper::PushAgeTip() { return PushDialog(UIPanelName::AgeTip); }
PanelResult UIPanelHelper::PushPrivacy() { return PushDialog(UIPanelName::Privacy); }
PanelResult UIPanelHelper::PushSettings() { return PushDialog(UIPanelName::Setting); }
PanelResult UIPanelHelper::PushAddLightning() { return PushDialog(UIPanelName::AddLightning); }
PanelResult UIPanelHelper::PushVersionTip() { return PushDialog(UIPanelName::VersionTip); }
PanelResult UIPanelHelper::PushNetworkError() { return PushDialog(UIPanelName::NetworkError); }
PanelResult UIPanelHelper::PushLanguage() { return PushDialog(UIPanelName::Language); }

PanelResult UIPanelHelper::PushEditPlayerName(bool showClose, bool isTopLevel) {
  if (!isTopLevel) return PushDialog(UIPanelName::EditPlayerName, {showClose});
  // `PushDialog` ends in an ordinary `Push`, so the top-level route has to play the sound itself.
  FeedbackHelper::ShowDialog();
  return Panels().PushTopLevel(UIPanelName::EditPlayerName, Args{showClose});
}

// Names no panel, so it is meant for when the time-up panel is the uppermost one. `time` travels
// back as the result.
void UIPanelHelper::PopTimeUp(int time) { Panels().Pop({time}); }

// Goes back to the case's home panel however many panels the game has put above it, with `status`
// as the result.
void UIPanelHelper::PopMiniGame(bool status) { Panels().PopUntil(UIPanelName::CaseHome, {status}); }
