#pragma once

#include "core/Singletons.h"

/// `find` is a cell that shows an arrow, `success` one whose clue has been found.
enum class FindItemStatus { normal, find, success };

/// One cell of the dusting tray.
class FollowTipsFindClueItem final : public BaseBehaviour {
 public:
  Ref<Button> button;
  Ref<Image> image;
  /// Covers the cell while it shows nothing.
  Ref<Image> dust;
  /// Column and row, from the top left.
  Vec2 position{0};

  FindItemStatus status() const { return _status; }
  /// Brushes the dust off a picture.
  void Show(FindItemStatus status, Ref<Sprite> picture);
  void Clear();

 private:
  FindItemStatus _status = FindItemStatus::normal;
  Sequence _brushing;

  FIELDS(BaseBehaviour, button, image, dust)
};
