#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/BaseUIPanel.h"

/// The opener's handle on a pushed panel.
struct UIPanelResult {
  /// Raised with the panel's result when it is closed.
  Signal<const Args&> onPop;

  void Pop(const Args& args) const { onPop.Emit(args); }
};

/// Never null: the result of a push that failed is simply never raised.
using PanelResult = std::shared_ptr<UIPanelResult>;

/// One entry of the stack.
struct UIPanelData {
  Ref<BaseUIPanel> panel;
  PanelResult result = std::make_shared<UIPanelResult>();
};

/// Keeps every open screen and dialog on one stack, and owns the canvas's layers.
class UIPanelManager final : public BaseManager<UIPanelManager> {
 public:
  Ref<Node> canvasRoot;
  Ref<Node> basicContent;
  Ref<Node> topLevelContent;
  Ref<Node> switcherContent;
  UIPanelName autoEnterPanel = UIPanelName::None;
  Ref<CanvasGroup> canvasGroup;
  /// The canvas's size.
  Vec2 SizeDelta{0};

  void InitManager() override;

  /// With no list at all, rather than an empty one, the panel's `SetArguments` is not called.
  PanelResult Push(UIPanelName panelName, const std::optional<Args>& arguments = Args{});
  PanelResult PushTopLevel(UIPanelName panelName, const std::optional<Args>& arguments = Args{});
  /// Closes the top panel and opens another in its place; the one below hears of neither.
  PanelResult PushAndReplace(UIPanelName panelName, const std::optional<Args>& arguments = Args{});

  void Pop(const Args& args = {});
  /// Closes the panels above the named one. Only the one directly above it answers its opener.
  void PopUntil(UIPanelName panelName, const Args& args = {});
  /// Closes this very panel, wherever it is on the stack; nothing happens once it has left it.
  void Close(const BaseUIPanel& panel, const Args& args = {});

  /// Bottom first.
  const std::vector<UIPanelData>& stack() const { return _uiPanelDataStack; }
  /// Null on an empty stack.
  const UIPanelData* TopPanel() const { return stack().empty() ? nullptr : &stack().back(); }
  /// The top panel or, with `isReplaceTop`, the one below it.
  Ref<BaseUIPanel> GetTopUIPanel(bool isReplaceTop = false) const;
  bool IsTop(UIPanelName panelName) const;

  /// False keeps every touch from every panel.
  void SetBlockRaycasts(bool block) { canvasGroup->blocksRaycasts = block; }

 protected:
  void OnCreate() override;

 private:
  /// Builds a panel without opening it. Logs why, when it gives none.
  Ref<BaseUIPanel> Create(UIPanelName panelName, Node& layer);
  PanelResult PushOn(Node& layer, UIPanelName panelName, const std::optional<Args>& arguments);
  PanelResult Open(BaseUIPanel& panel, const std::optional<Args>& arguments);
  /// Takes an entry off the stack and starts its panel's end.
  PanelResult Remove(std::size_t index);
  /// Tells the top panel, unless it knows already, that one is opened above it.
  void CoverTop();
  void UncoverTop();

  std::vector<UIPanelData> _uiPanelDataStack;
  std::map<UIPanelName, Ref<UIPanelConfig>> _uiPanelConfig;

  FIELDS(BaseBehaviour, canvasRoot, basicContent, topLevelContent, switcherContent, autoEnterPanel,
         canvasGroup)
};
