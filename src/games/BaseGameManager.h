#pragma once

#include <deque>

#include "core/Singletons.h"
#include "games/GameInterfaces.h"
#include "platform/Engine.h"

class GameConfig;
class Scanning;
class TipItemBg;

/// Base of every game, on the root of its content: the life cycle from set-up to result, scoring, and the
/// effects that the games share. An override of a hook calls the base first.
class BaseGameManager : public BaseBehaviour {
 public:
  Ref<Button> btPause;

  /// Time ran out and the player gave up; the player left through the pause dialog.
  Signal<> onFailure;
  Signal<> onExit;

  /// Sets the game up behind the cover, and opens the cover.
  Routine Init(Ref<GameConfig> gameConfig);

  virtual void OnPreInit();
  /// The cover has opened.
  virtual void OnEnter();
  /// A game calls it when play may begin. Until then its content takes no touches.
  virtual void StartGame();
  /// A game calls it when it is won.
  virtual void OnComplete();
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnTimerComplete();
  virtual void OnClickPause();
  /// Throws for a configuration of another kind of game.
  virtual void SetGameConfig(GameConfig& gameConfig) = 0;
  /// Builds the board.
  virtual Routine OnInit() = 0;
  /// The countdown's seconds.
  virtual int GetGameTime() const = 0;
  /// Opens the result.
  virtual void OnGameComplete() = 0;
  /// -1 for a game that counts no targets.
  virtual int GetTargetRemaining() const { return -1; }

  /// Whether touches reach the game's content.
  bool takesTouches() const { return canvasGroup && canvasGroup->blocksRaycasts; }
  void ControlBtPause(bool order) { btPause->node().SetActive(order); }
  void OnFailure() const { onFailure.Emit(); }
  void OnExit() const { onExit.Emit(); }

  // Scoring.
  void OnClickSuccess(Vec2 screenPosition);
  void OnClickError(Vec2 screenPosition, bool resetScoreMultiple);
  /// Notes a wrong tap, and tells a player who is tapping blindly to slow down.
  void CheckClickErrorTimeQueue();

  // Effects.
  void ShowAddScoreTip(Vec2 position, int score, int multiple);
  void ShowClickErrorTip(Vec2 position);
  void ShowClickSuccessTipBg(Vec2 position);
  static Node& ShowTipPrefab(Vec2 position, std::string_view prefabPath, Node& content);
  /// The banner that opens or closes a game. `text` is already translated.
  void ShowTextTip(std::string text, Action completeAction);
  /// The glow behind a hinted object; the caller destroys it.
  static TipItemBg& ShowTipItemBg(const Node& item);
  /// Pauses the game and blocks all touches for the first sweep. The caller destroys it and resumes the game.
  Scanning& ShowScanning(const Node& item, Action firstCompleteAction, Node& parent);
  void ShowQuickClickErrorTip();

 protected:
  // The panel outlives the content and the counters are part of it. A template may leave any counter out.
  IGamePanel* gamePanel = nullptr;
  IGameTime* gameTime = nullptr;
  IGameScoreMultiple* gameScoreMultiple = nullptr;
  IGameScore* gameScore = nullptr;
  Ref<CanvasGroup> canvasGroup;

 private:
  void InitTime();
  void ClickPause();
  void StopPlay();

  std::deque<double> clickErrorTimeQueue;

  FIELDS(BaseBehaviour, btPause)
};
