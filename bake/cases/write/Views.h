#pragma once

#include "bake/scenes/Scene.h"

namespace bake {

/// The upright part of a room around `focus`, as it stands behind a dialogue.
Sprite UprightView(const Scene& scene, double focus);
/// A drawing cropped to stand behind a dialogue.
Sprite UprightView(const Svg& drawing);
/// A strip through the whole room, for a card.
Sprite WideView(const Scene& scene, double width, double height);
/// The same, blurred for a card that is locked.
Sprite BlurredWideView(const Scene& scene, double width, double height);
/// A square around the room's focus.
Sprite CloseView(const Scene& scene, double side);

}  // namespace bake
