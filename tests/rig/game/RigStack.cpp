/*
 * Names the open panels in the manager's own order; without a manager the list is empty.
 */
#include "core/ui/UIPanelManager.h"
#include "rig/Rig.h"

std::vector<std::string> Rig::Stack() const {
  RunningApp();
  std::vector<std::string> names;
  if (const auto manager = UIPanelManager::Instance()) {
    for (const auto& entry : manager->stack()) names.push_back(EnumName(entry.panel->config->panelName));
  }
  return names;
}
