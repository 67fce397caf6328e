#pragma once

#include "core/ui/UIPanelManager.h"

/// Its opener's handle on the panel that waits for a download, which may also close by itself.
class WaitingPanel {
 public:
  /// `arguments` say which download it follows.
  PanelResult Open(const Args& arguments) {
    UIPanelManager& panels = *UIPanelManager::Instance();
    PanelResult result = panels.Push(UIPanelName::PassCaseLodeAudio, arguments);
    if (panels.IsTop(UIPanelName::PassCaseLodeAudio)) _panel = panels.GetTopUIPanel();
    return result;
  }

  /// Closes it if it is still open.
  void Close() const {
    if (_panel) UIPanelManager::Instance()->Close(*_panel);
  }

 private:
  Ref<BaseUIPanel> _panel;
};
