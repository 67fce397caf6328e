#pragma once

#include "cases/guide/UIElement_NavigationItem.h"

class UIPanel_CaseNavigation;

/// The guide's tasks: those to do, and once more those done since it was last open.
class UIElement_NavigationList final : public BaseUIElement {
 public:
  Ref<Node> content;
  /// Says how to get on while an unsolved case has no task.
  Ref<Node> emptyNote;
  Ref<Template> navigationItemPrefab;
  std::vector<Ref<UIElement_NavigationItem>> navigationItemList;

  void Init(Ref<CaseConfig> caseConfig, UIPanel_CaseNavigation& panel);
  void UpdateElement() override {}

 private:
  void SetData();
  void Remove(UIElement_NavigationItem& item);
  /// Fills the page once it has no task left, and tells whether that was with the stamp.
  bool ConcludeIfEmpty();

  Ref<CaseConfig> _caseConfig;
  Ref<UIPanel_CaseNavigation> _uiPanelCaseNavigation;

  FIELDS(BaseUIElement, content, emptyNote, navigationItemPrefab)
};
