#include "core/ui/debug/UIElement_GameList.h"

#include "cases/content/GameConfig.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"

REGISTER_TYPE(UIElement_GameItem);
REGISTER_TYPE(UIElement_GameList);
DEFINE_FIELDS(UIElement_GameList, BaseUIElement, gameList, content, gameItemPrefab)

void UIElement_GameItem::OnCreate() {
  btItem->onClick.Connect(this, [this] {
    if (!_gameConfig) return;
    PanelSwitcher::Instance()->SwitchIn(this,
                                        [this] { UIPanelHelper::Instance()->PushGame(_gameConfig, false); });
  });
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
  content->DestroyChildren();
  for (const Ref<GameConfig>& config : gameList->list) {
    gameItemPrefab->Instantiate<UIElement_GameItem>(*content).SetData(config);
  }
}
