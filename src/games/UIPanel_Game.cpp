/*
 * Hosts one game inside a panel: the first argument supplies the config, whose type selects a
 * content template, and the manager instantiated from it under gameContent is started with that
 * config. Panels pushed on top pause the manager, and popping them resumes it. SetArguments must
 * come before Init, because loading reads the config.
 */
#include "games/UIPanel_Game.h"

#include "cases/content/LevelConfig.h"
#include "core/GlobalConstant.h"
#include "core/ResManager.h"
#include "games/config/MiniGameConfig.h"

REGISTER_TYPE(UIPanel_Game);

namespace {

const char* ContentPath(LevelType type) {
  // With no default label, the compiler can warn about an enumerator that has no case.
  switch (type) {
    case LevelType::Lost:
      return GlobalConstant::LEVEL_GAME_LOST;
    case LevelType::FindDifference:
      return GlobalConstant::LEVEL_GAME_FIND_DIFFERENCE;
    case LevelType::Jigsaw:
      return GlobalConstant::LEVEL_GAME_JIGSAW;
  }
  return "";
}

const char* ContentPath(MiniGameType type) {
  switch (type) {
    case MiniGameType::Empty:
      return GlobalConstant::MINI_GAME_EMPTY;
    case MiniGameType::TurnThings:
      return GlobalConstant::MINI_GAME_TURN_THINGS;
    case MiniGameType::CrackPassword:
      return GlobalConstant::MINI_GAME_CRACK_PASSWORD;
    case MiniGameType::SplicingFragments:
      return GlobalConstant::MINI_GAME_SPLICING_FRAGMENTS;
    case MiniGameType::LookingSame:
      return GlobalConstant::MINI_GAME_LOOKING_SAME;
    case MiniGameType::FollowTipsFindClue:
      return GlobalConstant::MINI_GAME_FOLLOW_TIPS_FIND_CLUE;
  }
  return "";
}

}  // namespace

void UIPanel_Game::SetArguments(const Args& arguments) {
  BaseUIPanel::SetArguments(arguments);
  gameConfig = arguments.at(0).As<GameConfig>();
}

void UIPanel_Game::OnPushNext() {
  BaseUIPanel::OnPushNext();
  // The manager stays null when the template did not load, so this and OnPopNext both check it.
  if (gameManager) gameManager->OnPause();
}

void UIPanel_Game::OnPopNext() {
  BaseUIPanel::OnPopNext();
  if (gameManager) gameManager->OnResume();
}

void UIPanel_Game::LoadGameContent() {
  // Anything but a LevelGame is treated as a mini game, so a config's GetGameType must agree with
  // its class for the cast to fit.
  const char* path = gameConfig->GetGameType() == GameType::LevelGame
                         ? ContentPath(gameConfig.As<LevelConfig>()->GetLevelType())
                         : ContentPath(gameConfig.As<MiniGameConfig>()->GetMiniGameType());
  const Ref<Template> content = ResManager::Load<Template>(path);
  if (!content) return;
  gameManager = &content->Instantiate<BaseGameManager>(*gameContent);
  Run(this, gameManager->Init(gameConfig));
}
