/*
 * Picks the pieces in play, deals out their places and trades them in pairs. Pieces report back
 * through the listener calls: the first finished shuffle starts the game, a second selection makes
 * a swap, and a swapped piece later reports success or error. _jigsawItems holds the pieces not
 * yet home, so the level ends when it is empty.
 */
#include "games/levels/jigsaw/JigsawGameManager.h"

#include "core/PresetConfig.h"
#include "core/Utils.h"
#include "games/levels/LevelPicture.h"

REGISTER_TYPE(JigsawGameManager);

Routine JigsawGameManager::OnInit() {
  SetupItem(*LevelPicture::Place(*levelConfig->levelPrefab, *content).Find("Items"));
  UpdateTarget();
  co_return;
}

void JigsawGameManager::SetupItem(Node& pieces) {
  const int count = PresetConfig::Instance()->GetJigsawPieceCount(star);
  for (const int drawn : Utils::GetRandoms(count, pieces.childCount())) {
    auto& item = pieces.child(drawn).AddComponent<JigsawItem>();
    item.AddListener(*this);
    _jigsawItems.emplace_back(&item);
  }
}

void JigsawGameManager::UpdateTarget() { tvTarget->SetText(std::to_string(_jigsawItems.size())); }

void JigsawGameManager::OnEnter() {
  BaseLevelGameManager::OnEnter();
  levelIndex = levelConfig->levelIndex;
  ShuffleItem();
}

void JigsawGameManager::ShuffleItem() {
  std::vector<Vec2> places;
  for (const auto& item : _jigsawItems) places.push_back(item->node().worldPosition());
  for (int i = 0; const Vec2 place : Utils::Shuffle(places)) _jigsawItems[i++]->Init(place);
}

void JigsawGameManager::OnShuffled() {
  // Each piece reports the end of its own shuffle; the first report starts the game and enables
  // them all, the rest stop here.
  if (std::exchange(_start, true)) return;
  StartGame();
  for (const auto& item : _jigsawItems) item->SetEnable(true);
}

void JigsawGameManager::OnSelected(JigsawItem& item) {
  _selectedList.emplace_back(&item);
  if (_selectedList.size() < 2) return;
  ChangePosition();
  // The pieces still report OnUnselected after their move, which then finds nothing to erase
  // unless one was picked again.
  _selectedList.clear();
}

void JigsawGameManager::OnUnselected(JigsawItem& item) { std::erase(_selectedList, &item); }

void JigsawGameManager::ChangePosition() {
  JigsawItem& first = *_selectedList[0];
  JigsawItem& second = *_selectedList[1];
  // Both are read before either piece changes, as ChangePosition overwrites place() at once.
  const Vec2 firstPlace = first.place();
  const Vec2 secondPlace = second.place();
  // True only if neither piece gets home; when one does, the other's error arrives with false.
  const bool isAllWrong = !first.IsEqualPos(secondPlace) && !second.IsEqualPos(firstPlace);
  first.ChangePosition(secondPlace, isAllWrong);
  second.ChangePosition(firstPlace, isAllWrong);
}

void JigsawGameManager::OnSuccess(JigsawItem& item) {
  OnClickSuccess(item.node().worldPosition());
  std::erase(_jigsawItems, &item);
  UpdateTarget();
  if (_jigsawItems.empty()) OnComplete();
}

void JigsawGameManager::OnError(JigsawItem& item, bool isAllWrong) {
  OnClickError(item.node().worldPosition(), isAllWrong);
}
