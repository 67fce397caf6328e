#pragma once

#include <vector>

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"
#include "games/mini/turn_things/PointThingsTutorial.h"
#include "games/mini/turn_things/TurnThingsItem.h"
#include "games/mini/turn_things/TurnThingsTutorial.h"

/// Digging the clue out from under a pile of other things.
class TurnThingsGameManager final : public BaseMiniGameManager<TurnThingsConfig> {
 public:
  /// As wide as the pile. It holds the clue, and its parent is the table.
  Ref<Node> content;
  /// The decoys' layer, a child of `content`.
  Ref<Node> lostTutorialContent;
  Ref<Template> turnThingsItemPrefab;
  /// The time hint's layer.
  Ref<Node> thingsTutorialContent;

  /// The clue first.
  const std::vector<Ref<TurnThingsItem>>& items() const { return _turnThingsItems; }

 private:
  Routine OnInit() override;
  void OnEnter() override;

  /// Whether the open case is the one that teaches this game, without a clock.
  static bool CheckTutorial();
  void GeneratorClueItem();
  void GeneratorOtherItem();
  Ref<Sprite> GetRandomOtherImage() const;
  TurnThingsItem& GeneratorItem(Ref<Sprite> sprite, bool isClue);
  void InitEnterAnim();
  void BeginPlay();
  void ClickClue(TurnThingsItem& item);

  void OnInteraction();
  void PlayExitAnim();
  void GeneratorTimeTutorial();
  Routine WailTimeShowTip();

  std::vector<Ref<TurnThingsItem>> _turnThingsItems;
  float _radius = 0;
  Sequence _enterAnimSequence;
  Sequence _clueSequence;

  bool _isTutorial = false;
  bool _isTimeTutorial = false;
  /// In whole seconds of play.
  int _lastInteractionTime = 0;
  /// Where the pointer goes.
  Vec2 _middlePos{0};
  Ref<Node> _timeTutorial;
  Ref<TurnThingsTutorial> _turnThingsTutorial;
  Ref<PointThingsTutorial> _pointThingsTutorial;

  FIELDS(BaseMiniGameManager, content, lostTutorialContent, turnThingsItemPrefab, thingsTutorialContent)
};
