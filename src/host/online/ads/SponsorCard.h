#pragma once

#include <memory>
#include <string>

#include "host/online/ads/Overlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

/// What a sponsor has to show.
struct Creative {
  /// Throws `DataError`. The picture is fetched afterwards.
  static Creative From(const Json& data);

  /// Each by language.
  Json name, line;
  std::string picturePath;
  std::string picture;
  float seconds = 0;
  /// In millionths of the currency.
  std::int64_t value = 0;
};

/// A full-screen advertisement that runs for a set time, and can be closed before that.
class SponsorCard final : public Overlay {
 public:
  void Play(const Creative& creative, std::unique_ptr<Sprite> picture);

  Signal<> onWatched;
  Signal<> onClosed;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void ShowTimeLeft();

  std::unique_ptr<Sprite> _picture;
  float _length = 0;
  float _left = 0;

  Ref<Image> ivPicture;
  Ref<Label> tvName;
  Ref<Label> tvLine;
  Ref<Node> waiting;
  Ref<Label> tvTimeLeft;
  Ref<Slider> timeBar;
  Ref<Button> btClose;
  Ref<Button> btCollect;

  FIELDS(Overlay, ivPicture, tvName, tvLine, waiting, tvTimeLeft, timeBar, btClose, btCollect)
};
