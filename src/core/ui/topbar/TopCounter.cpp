/*
 * Shows a number in a label and, at each signal, counts from the figure now on screen to the new
 * one.
 */
#include "core/ui/topbar/TopCounter.h"

void TopCounter::Follow(Owner owner, Label& label, int value, Signal<int>& onChanged) {
  constexpr float kCount = 0.25f;
  _label = &label;
  _counting.Kill();
  Show(value);
  onChanged.Connect(std::move(owner), [this](int target) {
    // Two counts must not write the label at once. If a count from 10 to 20 is cut off at 14, the
    // next starts from 14.
    _counting.Kill();
    _counting = Play(this, Count(_shown, target, kCount, [this](int step) { Show(step); }));
  });
}

void TopCounter::Show(int value) {
  _shown = value;
  _label->SetText(std::to_string(value));
}
