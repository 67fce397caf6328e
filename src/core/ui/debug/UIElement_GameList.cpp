/*
 * Fills the debug list with one button for each configured game and starts the tapped one behind
 * the cover. The list's UpdateElement creates each item from the template and hands it its config
 * through SetData, which also sets the caption.
 */
#include "core/ui/debug/UIElement_GameList.h"

#include "cases/content/LevelConfig.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIElement_GameItem);
REGISTER_TYPE(UIElement_GameList);
DEFINE_FIELDS(UIElement_GameList, BaseUIElement, gameList, content, gameItemPrefab)

void UIElement_GameItem::OnCreate() {
  btItem->onClick.Connect(this, [this] { StartGame(); });
}

// A level opens the title card and a mini game the doors, so that is what each must find closed.
void UIElement_GameItem::StartGame() {
  // An item that was given no config shows "null" and ignores taps.
  if (!_gameConfig) return;
  const Ref<LevelConfig> level = _gameConfig.As<LevelConfig>();
  const Action push = [this] { UIPanelHelper::Instance()->PushGame(_gameConfig, false); };
  // With autoOut false the cover stays closed after the push, until SwitchOut is called with the
  // matching isGame.
  PanelSwitcher::Instance()->SwitchIn(this, push, false, {}, static_cast<bool>(level),
                                      level ? Translation(level->levelName) : "");
}

void UIElement_GameItem::SetData(Ref<GameConfig> config) {
  _gameConfig = std::move(config);
  UpdateElement();
}

void UIElement_GameItem::UpdateElement() {
  node().name = _gameConfig ? _gameConfig->assetName() : "null";
  text->SetText(node().name);
}

void UIElement_GameList::UpdateElement() {
  // Clears the earlier buttons, so that a refresh does not list the games twice.
  content->DestroyChildren();
  for (const Ref<GameConfig>& config : gameList->list) {
    gameItemPrefab->Instantiate<UIElement_GameItem>(*content).SetData(config);
  }
}
