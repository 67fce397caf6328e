#pragma once

#include "platform/ui/ScrollView.h"

/// Finds where to scroll to.
namespace Sablecrest::ScrollViewExtension {

/// The normalised position that brings the target's centre as near to the viewport's as it can get.
Vec2 CenterPoint(const ScrollView& scrollRect, const Node& target);
/// The world position of a node's centre.
Vec2 ClearPivotOffset(const Node& rect);

}  // namespace Sablecrest::ScrollViewExtension
