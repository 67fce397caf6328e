#pragma once

#include "core/ui/topbar/TopCounter.h"

/// The player's diamonds; its button grants more.
class TopDiamond final : public TopCounter {
 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Ref<Label> tvDiamond;
  Ref<Button> btAdd;

  FIELDS(TopCounter, tvDiamond, btAdd)
};

/// The player's light bulbs. They can't be bought, so its button is hidden.
class TopLight final : public TopCounter {
 protected:
  void OnCreate() override { btAdd->node().SetActive(false); }
  void OnShow() override;

 private:
  Ref<Label> tvLight;
  Ref<Button> btAdd;
  Ref<Image> ivIcon;

  FIELDS(TopCounter, tvLight, btAdd, ivIcon)
};

/// The player's lightning; its button opens the top-up dialog.
class TopLightning final : public TopCounter {
 public:
  /// The tag of its node.
  static constexpr const char* kTag = "TopLightning";

  /// Where lightning flies to and from.
  Image& Icon() const { return *ivIcon; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Ref<Label> tvLightning;
  Ref<Button> btAdd;
  Ref<Image> ivIcon;

  FIELDS(TopCounter, tvLightning, btAdd, ivIcon)
};

/// The stars that are left to spend in the open case.
class TopStar final : public TopCounter {
 public:
  void ClickAdd();

 protected:
  void OnStart() override;

 private:
  Ref<Label> tvStar;

  FIELDS(TopCounter, tvStar)
};

/// The button that opens the settings.
class TopSettings final : public BaseBehaviour {
 protected:
  void OnCreate() override;

 private:
  Ref<Button> btSettings;

  FIELDS(BaseBehaviour, btSettings)
};
