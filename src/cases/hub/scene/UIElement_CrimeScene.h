/*
 * Forwards the page's setup and updates to the list of levels, which does the work.
 */
#pragma once

#include "cases/hub/scene/UIElement_LevelList.h"
#include "core/ui/widgets/TabLayout.h"

/// The hub's page of the case's levels.
class UIElement_CrimeScene final : public BaseUIElement, public ITagPage {
 public:
  Ref<UIElement_LevelList> uiElementLevelList;

  // Dereferences `levelList`, so it must not be null.
  void Init(const Ref<LevelList>& levelList) { uiElementLevelList->Init(*levelList); }
  void UpdateData() override { uiElementLevelList->UpdateData(); }
  void UpdateElement() override {}

  FIELDS(BaseUIElement, uiElementLevelList)
};
