/*
 * Places a level's prefab in a frame and finds its objects by id; touches start off, so a level
 * turns them on for the objects it plays with.
 */
#include "games/levels/LevelPicture.h"

#include "core/Utils.h"
#include "platform/Engine.h"

Node& LevelPicture::Place(const Template& levelPrefab, Node& frame) {
  Node& picture = levelPrefab.Instantiate(frame);
  picture.SetScale(Utils::GetFitScale(picture, FitType::Cover));
  for (const Ref<Node>& item : Ref(picture.Find("Items"))->children()) {
    if (auto* image = item->GetComponent<Image>()) image->raycastTarget = false;
  }
  return picture;
}

Node* LevelPicture::FindItem(const Node& picture, std::string_view id) {
  return picture.Find(fmt::format("Items/{}", id));
}
