/*
 * Runs through the configured stages, each showing a target and a shuffled set of pictures that
 * includes it. The same picture nodes and click handlers serve every stage; only the sprites
 * change. A wrong pick hides that picture until the next stage, and the right one moves on or ends
 * the game.
 */
#include "games/mini/looking_same/LookingSameGameManager.h"

#include "core/Utils.h"

REGISTER_TYPE(LookingSameItem);
REGISTER_TYPE(LookingSameGameManager);

Routine LookingSameGameManager::OnInit() {
  GenerateConfig();
  InitClick();
  ShowSchedule(0);
  StartGame();
  co_return;
}

void LookingSameGameManager::GenerateConfig() {
  const LookingSameBean& stage = *miniGameConfig->lists.at(_schedule);
  targetImage->SetSprite(stage.tag);
  std::vector<Ref<Sprite>> pictures = stage.interferenceList;
  // The twin is the target's own sprite, which is how OnSelect recognises it. Five lookalikes thus
  // make six pictures; with fewer pictures than items, at() below throws.
  pictures.push_back(stage.tag);
  pictures = Utils::Shuffle(pictures);
  for (int i = 0; const auto& item : intreferenceObjectList) {
    // Brings back the pictures hidden by wrong picks in the stage before.
    item->transform->SetActive(true);
    item->image->SetSprite(pictures.at(i++));
  }
}

void LookingSameGameManager::InitClick() {
  for (const auto& item : intreferenceObjectList)
    item->GetButton()->onClick.Connect(this, [this, item] { OnSelect(*item); });
}

void LookingSameGameManager::OnSelect(LookingSameItem& item) {
  if (item.image->sprite() != targetImage->sprite()) return item.transform->SetActive(false);

  Log::Info(fmt::format("schedule:{}", _schedule));
  ShowSchedule(_schedule + 1);
  if (_schedule + 1 == std::ssize(miniGameConfig->lists)) {
    Log::Info("完成");
    OnComplete();
    OnGameComplete();
    return;
  }
  // Must come before GenerateConfig, which reads the stage at this index.
  ++_schedule;
  GenerateConfig();
  Log::Info("下一组");
}

void LookingSameGameManager::ShowSchedule(int matched) {
  tvSchedule->SetText(fmt::format("{}/{}", matched, miniGameConfig->lists.size()));
}
