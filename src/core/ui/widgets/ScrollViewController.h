#pragma once

#include "core/Singletons.h"
#include "platform/ui/ScrollView.h"

/// Makes a scroll view jump.
class ScrollViewController final : public BaseBehaviour {
 public:
  Ref<ScrollView> scrollRect;
  Ref<Node> content;
  Ref<Node> viewport;

  /// Brings `target` to where the content's origin rests.
  void SnapToY(const Node& target);
  void SnapToPosition(Vec2 position);

  FIELDS(BaseBehaviour, scrollRect, content, viewport)
};
