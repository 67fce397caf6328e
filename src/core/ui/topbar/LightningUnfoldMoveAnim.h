#pragma once

#include "core/Singletons.h"

/// The reward for a video: ten icons that each carry their share into the top bar's counter, which is lifted
/// into the dialog meanwhile. No touch gets through until it is over.
class LightningUnfoldMoveAnim final : public BaseBehaviour {
 public:
  void Play(Action onComplete);
  /// Grants what is still in the air and ends at once; for a dialog that is closing.
  void Complete();

 private:
  /// Gives the world position of the counter's icon.
  Vec2 BorrowCounter();
  void ReturnCounter();
  void Land();

  Ref<Node> content;

  Ref<Node> _counter;
  Ref<Node> _counterParent;
  int _counterIndex = 0;
  Placement _counterPlacement;
  int _iconsInFlight = 0;
  bool _playing = false;

  FIELDS(BaseBehaviour, content)
};
