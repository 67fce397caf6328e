#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// The hand that shows where a task of the guide leads. It hides itself after a while, or at a press.
class NavigationTutorial final : public TutorialOverlay {
 public:
  /// The page scheme's hand, then the tab scheme's.
  std::vector<Ref<Image>> ivArrow;
  /// Marks the place while no hand does.
  Ref<Image> ivTip;
  Ref<Node> content;

  void UpdatePosition(Node& target) { PlaceOn(*content, target); }
  /// Whether a hand shows, and whether that is the page scheme's.
  void Switch(bool switchBool, bool isGuid);
  void Switch();
  /// Ignored during either fade.
  void PlayExitAnim();

 protected:
  void OnCreate() override { node().SetActive(false); }
  void OnShow() override;
  void OnUpdate(float seconds) override;
  void OnHide() override { _arrowSequence.Kill(); }

 private:
  Sequence _arrowSequence;
  bool _switch = true;
  bool _isGuid = true;
  float _enableTime = 0;

  FIELDS(TutorialOverlay, ivArrow, ivTip, content)
};
