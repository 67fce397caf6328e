#pragma once

#include "core/ui/BaseUIElement.h"

class GameConfig;
class GameList;

/// A button of the debug panel that starts one game.
class UIElement_GameItem final : public BaseUIElement {
 public:
  void SetData(Ref<GameConfig> config);
  void UpdateElement() override;

 protected:
  void OnCreate() override;

 private:
  void StartGame();

  Ref<Button> btItem;
  Ref<Label> text;
  Ref<GameConfig> _gameConfig;

  FIELDS(BaseUIElement, btItem, text)
};

/// The debug panel's list of games.
class UIElement_GameList final : public BaseUIElement {
 public:
  void UpdateElement() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { UpdateElement(); }

 private:
  Ref<GameList> gameList;
  Ref<Node> content;
  Ref<Template> gameItemPrefab;
};
