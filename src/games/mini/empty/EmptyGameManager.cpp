/*
 * Starts play on entering, and one press of the button completes the game.
 */
#include "games/mini/empty/EmptyGameManager.h"

REGISTER_TYPE(EmptyGameManager);

Routine EmptyGameManager::OnInit() {
  btComplete->onClick.Connect(this, [this] {
    OnComplete();
    OnGameComplete();
  });
  co_return;
}

void EmptyGameManager::OnEnter() {
  BaseMiniGameManager::OnEnter();
  StartGame();
}
