/*
 * Builds panels from their configured templates, keeps the open ones in a vector whose back is the
 * top panel, and gives each opener a result that is raised with the closing arguments. A push runs
 * Create, CoverTop and Open in that order; Pop runs Remove, raises the result and then runs
 * UncoverTop. Both layers share the one stack, so a panel on the top-level layer also covers and
 * uncovers those on the basic one. Until InitManager has read the configurations, a push only logs
 * an error.
 */
#include "core/ui/UIPanelManager.h"

#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/ResManager.h"

REGISTER_TYPE(UIPanelConfig);
REGISTER_TYPE(UIPanelManager);

namespace {

constexpr double kDestroyDelay = 0.4;

}  // namespace

void UIPanelManager::OnCreate() {
  BaseManager::OnCreate();
  canvasRoot->SetActive(false);
}

void UIPanelManager::InitManager() {
  BaseManager::InitManager();
  canvasRoot->SetActive(true);
  SizeDelta = canvasRoot->size();
  LogUtils::Log(fmt::format("UIPanelManager  SizeDelta:  ({}, {})", SizeDelta.x, SizeDelta.y));

  for (const auto& config : ResManager::LoadAll<UIPanelConfig>(GlobalConstant::UI_PANEL_CONFIG_DIR)) {
    _uiPanelConfig[config->panelName] = config;
  }
  // The switcher comes before the first panel, so that a panel can already use the cover while it
  // is being opened.
  ResManager::Load<Template>(GlobalConstant::PANEL_SWITCHER)->Instantiate(*switcherContent);
  if (autoEnterPanel != UIPanelName::None) Push(autoEnterPanel);
}

PanelResult UIPanelManager::Push(UIPanelName panelName, const std::optional<Args>& arguments) {
  return PushOn(*basicContent, panelName, arguments);
}

PanelResult UIPanelManager::PushTopLevel(UIPanelName panelName, const std::optional<Args>& arguments) {
  return PushOn(*topLevelContent, panelName, arguments);
}

PanelResult UIPanelManager::PushOn(Node& layer, UIPanelName panelName, const std::optional<Args>& arguments) {
  // Built first, so that a push that fails leaves the top panel as it was.
  const Ref<BaseUIPanel> panel = Create(panelName, layer);
  if (!panel) return UIPanelData().result;
  CoverTop();
  return Open(*panel, arguments);
}

PanelResult UIPanelManager::PushAndReplace(UIPanelName panelName, const std::optional<Args>& arguments) {
  const Ref<BaseUIPanel> panel = Create(panelName, *basicContent);
  if (!panel) return UIPanelData().result;
  // The old panel has left the stack when its opener is told, and UncoverTop is left out on
  // purpose, as the new panel covers the one below at once.
  if (!stack().empty()) Remove(stack().size() - 1)->Pop({});
  // The replaced panel's opener may have pushed another meanwhile, which the new one covers.
  CoverTop();
  // The node was built before the opener was told, so anything pushed in between would otherwise
  // be drawn over it.
  panel->node().MoveToFront();
  return Open(*panel, arguments);
}

Ref<BaseUIPanel> UIPanelManager::Create(UIPanelName panelName, Node& layer) {
  const auto config = _uiPanelConfig.find(panelName);
  if (config == _uiPanelConfig.end()) {
    Log::Error("No configuration for the panel " + EnumName(panelName));
    return nullptr;
  }
  const Ref<Template> panelTemplate = ResManager::Load<Template>(config->second->assetPath());
  if (!panelTemplate) return nullptr;
  try {
    auto& panel = panelTemplate->Instantiate<BaseUIPanel>(layer);
    panel.config = config->second;
    return &panel;
  } catch (const DataError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

PanelResult UIPanelManager::Open(BaseUIPanel& panel, const std::optional<Args>& arguments) {
  // The entry is on the stack before the panel's own code runs, so OnPush may already close the
  // panel or push another. The result is copied out first, since either call can move or erase the
  // entry.
  const PanelResult result = _uiPanelDataStack.emplace_back(UIPanelData{&panel}).result;
  if (arguments) panel.SetArguments(*arguments);
  panel.OnPush();
  return result;
}

PanelResult UIPanelManager::Remove(std::size_t index) {
  // Taken off before OnPop, which therefore sees the stack without this panel.
  const UIPanelData entry = std::move(_uiPanelDataStack[index]);
  _uiPanelDataStack.erase(_uiPanelDataStack.begin() + static_cast<std::ptrdiff_t>(index));
  entry.panel->OnPop();
  After(entry.panel, kDestroyDelay, [panel = entry.panel] { panel->node().Destroy(); });
  return entry.result;
}

void UIPanelManager::CoverTop() {
  if (const auto top = GetTopUIPanel(); top && !top->covered()) top->OnPushNext();
}

void UIPanelManager::UncoverTop() {
  if (const auto top = GetTopUIPanel()) top->OnPopNext();
}

void UIPanelManager::Pop(const Args& args) {
  if (stack().empty()) return;
  Remove(stack().size() - 1)->Pop(args);
  UncoverTop();
}

void UIPanelManager::PopUntil(UIPanelName panelName, const Args& args) {
  // With A, B, C and D open, going back to A removes D and C silently and raises only B's result.
  // A name that is not on the stack closes all but the bottom panel and raises none.
  PanelResult lastClosed;
  while (stack().size() > 1 && !IsTop(panelName)) lastClosed = Remove(stack().size() - 1);
  if (lastClosed && IsTop(panelName)) lastClosed->Pop(args);
  UncoverTop();
}

void UIPanelManager::Close(const BaseUIPanel& panel, const Args& args) {
  const auto entry =
      std::ranges::find_if(stack(), [&](const UIPanelData& data) { return data.panel == &panel; });
  if (entry == stack().end()) return;
  // Only the top panel's closing uncovers another; one removed from further down leaves the top as
  // it is.
  if (&*entry == TopPanel()) return Pop(args);
  Remove(entry - stack().begin())->Pop(args);
}

Ref<BaseUIPanel> UIPanelManager::GetTopUIPanel(bool isReplaceTop) const {
  const std::size_t depth = isReplaceTop ? 2 : 1;
  return stack().size() < depth ? nullptr : stack()[stack().size() - depth].panel;
}

bool UIPanelManager::IsTop(UIPanelName panelName) const {
  const auto top = GetTopUIPanel();
  return top && top->config->panelName == panelName;
}
