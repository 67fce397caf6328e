#pragma once

#include "core/Singletons.h"
#include "platform/ui/Toggle.h"

/// Raises and lights the tab on its node while that is selected.
class UIElement_BottomTabItem final : public BaseBehaviour {
 public:
  Ref<Image> image;
  Ref<Sprite> selectImage, unSelectImage;
  Ref<Label> tvText;
  Color unselectTextColor;

 protected:
  void OnStart() override;

 private:
  void Apply(bool selected);

  Vec2 _imageAnchoredPos{0};

  FIELDS(BaseBehaviour, image, selectImage, unSelectImage, tvText, unselectTextColor)
};
