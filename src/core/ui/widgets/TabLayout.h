#pragma once

#include <vector>

#include "core/Singletons.h"
#include "platform/ui/Toggle.h"

/// A page of a `TabLayout` that can be refreshed.
class ITagPage {
 public:
  virtual void UpdateData() = 0;

 protected:
  ~ITagPage() = default;
};

/// Shows the one page whose tab is on.
class TabLayout final : public BaseBehaviour {
 public:
  std::vector<Ref<Toggle>> tabs;
  /// One for each tab, in the same order.
  std::vector<Ref<Node>> pages;
  /// Raised with the new tab's index while `CurrentIndex` is still the old one, and once when it starts.
  Signal<int> OnTabChangeListener;

  int CurrentIndex() const { return _currentIndex; }
  void OnTab(int index) { tabs.at(index)->SetOn(true); }
  void UpdateCurrentPage();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Apply(int index, bool on);

  int _currentIndex = 0;

  FIELDS(BaseBehaviour, tabs, pages)
};
