#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Args.h"
#include "rig/game/Hands.h"

class BaseUIPanel;
class SuspectsClue;
class UIPanel_CaseHome;
class UIPanel_CaseNavigation;

/// Plays as a person does, from wherever the game is: it reads the screen and the guide, pays every cost and
/// acts only by touches. It goes away for a while when it must wait for lightning or an analysis.
class Bot {
 public:
  explicit Bot(Rig& rig) : _rig(rig), _hands(rig) {}

  /// Arrests every innocent suspect before a culprit.
  bool arrestsInnocentsFirst = false;
  /// Called before each move.
  Action onMove;

  /// Plays until this case and those before it are solved, having won each of their levels. After the last
  /// case it goes on to the notice that there are no more.
  void Solve(int caseNumber);
  /// Plays until the condition holds between two moves. Throws `RigFailure` when it stops getting anywhere.
  void PlayUntil(const std::function<bool()>& done);

 private:
  /// What it means to do on the hub: the tab, and the level or clue there.
  struct Errand {
    int tab;
    Arg target;
  };

  void Move();
  void OnHome();
  void OnGuide(UIPanel_CaseNavigation& guide);
  void OnHub(UIPanel_CaseHome& hub);
  void OnDialog(const BaseUIPanel& dialog);
  void LeaveSolvedCase(UIPanel_CaseNavigation& guide);
  /// The button that does the errand's next step; null when there is none.
  Node* ErrandButton(const UIPanel_CaseHome& hub) const;

  /// An open level that has never been won or, when stars are needed, the one that has the fewest.
  std::optional<Errand> LevelToPlay(bool needsStars) const;
  Ref<SuspectsClue> NextToArrest() const;
  bool IsSolved(int caseNumber) const;
  int FirstUnsolved() const;
  /// The stored values that only real progress changes.
  std::string Progress() const;

  Rig& _rig;
  Hands _hands;
  int _lastCase = -1;
  std::optional<Errand> _errand;
};
