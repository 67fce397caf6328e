#pragma once

#include <string>

#include "core/ui/UIPanelManager.h"

class CaseConfig;
class ClueConfig;
class DialogueConfig;
class GameConfig;
class LevelConfig;

/// The one place that knows how each common panel is opened: its arguments, layer, sound and bookkeeping.
class UIPanelHelper final : public Singleton<UIPanelHelper> {
 public:
  PanelResult PushHomeAndReplace();
  PanelResult PushCaseHome(Ref<CaseConfig> config, int index, bool inCaseByHand, bool isGuid);
  PanelResult PushGame(Ref<GameConfig> gameConfig, bool replace);
  PanelResult PushGamePause();
  PanelResult PushDialogue(Ref<DialogueConfig> dialogueConfig, bool isReplay);
  PanelResult PushNewClue(Ref<ClueConfig> clueConfig);
  PanelResult PushTimeUp(int targetNum);
  PanelResult PushGameComplete(Ref<LevelConfig> levelConfig, int score, int time, int levelIndex);
  PanelResult PushArrestFailed();
  PanelResult PushFindClue(Ref<ClueConfig> clueConfig, int time, std::string title);
  PanelResult PushCaseNavigation(int index, Ref<CaseConfig> caseConfig, bool showTutorialTip);
  PanelResult PushLightningNotEnough();
  PanelResult PushStarNotEnough();
  PanelResult PushAgeTip();
  PanelResult PushPrivacy();
  PanelResult PushSettings();
  PanelResult PushEditPlayerName(bool showClose, bool isTopLevel);
  PanelResult PushAddLightning();
  PanelResult PushVersionTip();
  PanelResult PushNetworkError();
  PanelResult PushLanguage();

  /// Closes the time-up panel with the seconds granted.
  void PopTimeUp(int time);
  /// Goes back to the case hub with a mini game's outcome.
  void PopMiniGame(bool status);
};
