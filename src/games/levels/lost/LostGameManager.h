#pragma once

#include "games/BaseLevelGameManager.h"
#include "games/GestureController.h"
#include "games/config/LevelConfigs.h"
#include "games/hud/UIElement_Tip.h"
#include "games/levels/lost/LostItem.h"
#include "games/levels/lost/UIElement_LostCollectionItem.h"

class DragTutorial;
class LostTutorial;
class TipTutorial;

/// The hidden-object level: a bar of slots names objects, and the player taps them in the picture.
/// Its guidance for new players is in LostGameTutorials.cpp.
class LostGameManager final : public BaseLevelGameManager<LostLevelConfig> {
 public:
  /// The picture's frame.
  Ref<Node> levelContent;
  Ref<Label> tvProgress;
  Ref<GestureController> gestureController;
  std::vector<Ref<UIElement_LostCollectionItem>> uiElementLostCollectionItems;
  Ref<UIElement_Tip> uiElementTip;
  Ref<Node> lostTutorialContent;
  Ref<Node> tipTutorialContent;

  Routine OnInit() override;
  void OnEnter() override;
  int GetGameTime() const override;
  int GetTargetRemaining() const override { return _count - _findCount; }

  /// The objects that a tap would find now, in slot order.
  std::vector<Ref<LostItem>> soughtItems() const;

  // What a tapped object tells the game, in this order.
  void CollectionClue(const Ref<CollectionInfo>& info);
  void OnItemClick(const Ref<CollectionInfo>& info);
  void SetClickClue(bool scanning) { uiElementTip->clickClue = scanning; }
  void OnItemCollectionAnimStart(int index, Vec2 screenPosition);
  void OnItemCollectionAnimComplete();

  /// A slot's anchored position or, without `isRect`, its world position.
  Vec2 GetTargetPos(int index, bool isRect) const;

 private:
  using Infos = std::vector<Ref<CollectionInfo>>;

  void InitDataList();
  void HideOwnedClue();
  void SetupCollection();
  void SetupGestureController();
  /// Takes a target out of the pool; absent when there is none.
  Ref<CollectionInfo> GetRandomCollectionInfo();
  void SetupCollectionItem(int index, const Ref<CollectionInfo>& info);
  void UpdateFindTarget();
  void CollectionClueList();
  void ClickError(Vec2 screenPosition);
  void RandomTip(const Action& clickIt);
  void ReportPlay(std::string_view stage) const;
  void ReportFailure() const;

  // Guidance.
  void CheckTutorial();
  void InitByTutorial();
  /// Moves the tutorial's two objects from `ordinary` into the pool, or gives the tutorial up without them.
  void TakeTutorialTargets(Infos& ordinary);
  /// Gives the tutorial's slot its object, and pans the picture to that.
  void SetupTutorialItem();
  void GeneratorLostTutorial();
  /// Lifts an object above the picture and lights it, until `_exitAnim` runs.
  void Highlight(LostItem& item);
  void OnTutorialTouch(bool isClickItem);
  void LostTutorialComplete(bool isClickItem);
  void GeneratorTipTutorial();
  Routine SetCountDownTipTutorial(Action action);
  void TipTutorialComplete();
  void GeneratorTimeTutorial();
  void GeneratorDragTutorial();
  Routine ShowDragTutorial(Vec2 direction);
  void ReportTutorialStep(const std::string& step) const;

  Ref<Node> _levelObj;
  /// The pool: targets that no slot has asked for yet.
  Infos _availableCollectionInfos;
  Infos _finalAvailableCollectionInfos;
  /// Clue objects that are out of play.
  Infos _hideCollectionInfos;
  /// Tapped so far, and the clues among them.
  Infos _collectionInfos;
  std::vector<Ref<ClueConfig>> collectionClueList;
  /// By slot: the object that it names, or is turning over to name.
  std::vector<Ref<LostItem>> _slotItems;
  Ref<CollectionInfo> _tipCollectionInfo;
  int _count = 0;
  int _findCount = 0;

  bool _isTutorial = false;
  bool _isTimeTutorial = false;
  bool _inTipTutorial = false;
  bool _clickGameItem = false;
  Action _exitAnim;
  Ref<LostTutorial> _lostTutorial;
  Ref<TipTutorial> _tipTutorial;
  Ref<Node> _timeTutorial;
  Ref<DragTutorial> _dragTutorial;
  Activity _nextDragTutorial;

  FIELDS(BaseGameManager, levelContent, tvProgress, gestureController, uiElementLostCollectionItems,
         uiElementTip, lostTutorialContent, tipTutorialContent)
};
