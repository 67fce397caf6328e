#pragma once

#include "platform/anim/Sequence.h"
#include "tools/ui/ScrollViewExtension.h"

namespace ScrollViewExtension {

using Sablecrest::ScrollViewExtension::CenterPoint;
using Sablecrest::ScrollViewExtension::ClearPivotOffset;

/// Scrolls a list until `card` is in its centre, and then runs `action`.
inline Sequence Focus(Owner owner, ScrollView& scrollRect, const Node& card, Action action = {}) {
  constexpr float kScroll = 0.5f;
  scrollRect.node().UpdateLayout();
  return Play(std::move(owner), Scroll(scrollRect, kScroll).To(CenterPoint(scrollRect, card)))
      .Then(std::move(action));
}

}  // namespace ScrollViewExtension
