#pragma once

#include <vector>

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"
#include "games/mini/looking_same/LookingSameItem.h"

/// Picking the twin of a picture from among lookalikes, stage after stage.
class LookingSameGameManager final : public BaseMiniGameManager<LookingSameConfig> {
 public:
  Ref<Image> targetImage;
  /// As many as a stage has pictures.
  std::vector<Ref<LookingSameItem>> intreferenceObjectList;
  Ref<Label> tvSchedule;

 private:
  Routine OnInit() override;
  void GenerateConfig();
  void InitClick();
  void OnSelect(LookingSameItem& item);
  void ShowSchedule(int matched);

  /// The index of the current stage.
  int _schedule = 0;

  FIELDS(BaseMiniGameManager, targetImage, intreferenceObjectList, tvSchedule)
};
