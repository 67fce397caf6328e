/*
 * Gives a thing its picture and angle, and lets it be dragged within the table while each step
 * reports to the manager.
 */
#include "games/mini/turn_things/TurnThingsItem.h"

#include "core/ui/widgets/ImageAlphaNoHit.h"

REGISTER_TYPE(TurnThingsItem);

void TurnThingsItem::OnCreate() { GetOrAddComponent<ImageAlphaNoHit>(); }

void TurnThingsItem::Init(Ref<Sprite> sprite, float angle) {
  image->SetSprite(std::move(sprite));
  image->SetNativeSize();
  node().SetRotation(angle);
}

// The table is read here, so it must be set before the first drag.
void TurnThingsItem::OnBeginDrag(const PointerEvent& event) { _grip.Begin(event, table->WorldBounds()); }

void TurnThingsItem::OnDrag(const PointerEvent& event) {
  node().MoveToFront();
  node().Translate(_grip.Step(event));
  onDrag.Emit();
}
