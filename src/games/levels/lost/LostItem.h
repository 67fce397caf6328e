#pragma once

#include "games/config/LevelConfigs.h"
#include "games/levels/LevelItem.h"

class LostGameManager;
class Scanning;

/// An object of a hidden-object level, from when a slot asks for it until it has flown into that slot.
class LostItem final : public LevelItem {
 public:
  /// The slot that names it.
  int index = 0;
  Ref<CollectionInfo> collectionInfo;

  /// `layer` is where it flies.
  void Init(LostGameManager& game, int slotIndex, Ref<CollectionInfo> info, Node& layer);
  void OnPointerClick(const PointerEvent& event) override;
  void CollectionAnim(Vec2 screenPosition);
  void PlayTutorialAnim();
  void ExitTutorialAnim() { _tutorialSequence.Rewind().Kill(); }

  /// Whether it has been tapped and its hit area holds this point.
  bool WasTappedAround(Vec2 screenPosition) const;

 private:
  void ReportFind() const;
  void Scan(Vec2 screenPosition);

  Ref<LostGameManager> gameManager;
  Ref<Node> moveContent;
  /// What stays in the picture while the object is enlarged, such as its shadow; may be absent.
  Ref<Node> _collectionHide;
  Ref<Scanning> _scanning;
  Sequence _tutorialSequence;
};
