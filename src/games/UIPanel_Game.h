#pragma once

#include "cases/content/GameConfig.h"
#include "core/ui/BaseUIPanel.h"
#include "games/BaseGameManager.h"

/// The panel that every level and mini game runs in. Any panel above it pauses the game.
class UIPanel_Game final : public BaseUIPanel, public IGamePanel {
 public:
  Ref<Node> gameContent;
  Ref<Node> tipBgContent;
  Ref<Node> tipCenterContent;
  Ref<Node> tipForeContent;

  Ref<BaseGameManager> gameManager;
  Ref<GameConfig> gameConfig;

  void SetArguments(const Args& arguments) override;
  void Init() override { LoadGameContent(); }
  void OnPushNext() override;
  void OnPopNext() override;

  Node& GetTipBgContent() const override { return *tipBgContent; }
  Node& GetTipCenterContent() const override { return *tipCenterContent; }
  Node& GetTipForeContent() const override { return *tipForeContent; }

 private:
  void LoadGameContent();

  FIELDS(BaseUIPanel, gameContent, tipBgContent, tipCenterContent, tipForeContent)
};
