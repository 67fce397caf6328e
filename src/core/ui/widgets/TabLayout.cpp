/*
 * Joins the tabs in one toggle group and passes their changes to `Apply`, which shows or hides the
 * matching page and records the current index.
 */
#include "core/ui/widgets/TabLayout.h"

REGISTER_TYPE(TabLayout);

void TabLayout::OnCreate() {
  auto& group = GetOrAddComponent<ToggleGroup>();
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i]->SetGroup(group);
    tabs[i]->onValueChanged.Connect(this, [this, i](bool on) { Apply(i, on); });
    Apply(i, tabs[i]->isOn());
  }
}

// Nobody can be listening yet when it is created.
void TabLayout::OnStart() { OnTabChangeListener.Emit(_currentIndex); }

void TabLayout::Apply(int index, bool on) {
  if (on) {
    OnTabChangeListener.Emit(index);
    _currentIndex = index;
  }
  // Runs for a tab going off as well, which hides its page. `at` throws if a tab has no page.
  pages.at(index)->SetActive(on);
}

void TabLayout::UpdateCurrentPage() {
  // A page without `ITagPage` is simply left as it is.
  if (auto* page = pages.at(_currentIndex)->GetComponent<ITagPage>()) page->UpdateData();
}
