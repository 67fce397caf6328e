#pragma once

#include "platform/anim/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

/// A control that shrinks under the finger and springs back.
template <class Base>
class PressEffect : public Base {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    Base::OnPointerDown(event);
    // A spring still swinging would otherwise outlast the press and undo it.
    _release.Kill();
    Play(this, Scale(this->node(), kPress).To(kPressedScale));
  }

  void OnPointerUp(const PointerEvent& event) override {
    Base::OnPointerUp(event);
    _release = Play(this, Scale(this->node(), kRelease).To(1).Eased(Ease::OutElastic));
  }

 private:
  static constexpr float kPress = 0.15f;
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kRelease = 0.8f;

  Sequence _release;
};

/// The game's ordinary button.
class EffectButton final : public PressEffect<Button> {
 protected:
  void OnCreate() override;
};

/// A toggle with the same press.
class EffectToggle final : public PressEffect<Toggle> {};
