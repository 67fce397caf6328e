#pragma once

#include "core/ui/BaseUIElement.h"
#include "games/config/LevelConfigs.h"
#include "platform/Engine.h"

/// One slot of the target bar: it names an object to find, and turns over to name the next.
class UIElement_LostCollectionItem final : public BaseUIElement {
 public:
  /// The part that swells and turns.
  Ref<Node> item;
  Ref<Label> text;
  Ref<Image> ivLightBg;

  /// What it names now; absent when it is empty.
  const Ref<CollectionInfo>& collectionInfo() const { return _collectionInfo; }

  void Init(Ref<CollectionInfo> info);
  void UpdateElement() override;
  void ChangeData(Ref<CollectionInfo> info);
  /// `whenEdgeOn` runs halfway through the turn.
  void PlayChangeAnim(Action whenEdgeOn);
  void PlayTutorialAnim();
  void ExitTutorialAnim();

 private:
  Ref<CollectionInfo> _collectionInfo;
  Sequence _changeSequence;
  Sequence _tutorialSequence;

  FIELDS(BaseUIElement, item, text, ivLightBg)
};
