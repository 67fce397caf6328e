/*
 * Registers both controls and gives the button, though not the toggle, click feedback.
 */
#include "core/ui/widgets/EffectButton.h"

#include "core/audio/FeedbackHelper.h"

REGISTER_TYPE(EffectButton);
REGISTER_TYPE(EffectToggle);

void EffectButton::OnCreate() { onClick.Connect(this, FeedbackHelper::ButtonClick); }
