/*
 * Counts a sponsor's card down and offers the collect button at zero. Creative::From checks the
 * data, Play fills the card and starts the countdown, and OnUpdate carries it on until onWatched
 * fires. Both buttons close the card, so closing early fires onClosed without onWatched.
 */
#include "host/online/ads/SponsorCard.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"
#include "platform/scene/App.h"

REGISTER_TYPE(SponsorCard);

namespace {

constexpr float kLongestCard = 60;

// Falls back to English, which Creative::From has made sure is there.
std::string InPlayersLanguage(const Json& texts) {
  const Json& text = texts[app().localization().language()];
  return (text.isString() ? text : texts[Language::kEnglish]).AsString();
}

}  // namespace

Creative Creative::From(const Json& data) {
  const Creative creative{.name = data["name"],
                          .line = data["line"],
                          .picturePath = data["picture"].AsString(),
                          .seconds = data["seconds"].AsFloat(),
                          .value = data["value"].AsInt()};
  if (!creative.name[Language::kEnglish].isString() || !creative.line[Language::kEnglish].isString()) {
    throw DataError("the name and the line need an English text");
  }
  if (creative.seconds <= 0 || creative.seconds > kLongestCard || creative.value < 0) {
    throw DataError("the length or the value is out of range");
  }
  return creative;
}

void SponsorCard::OnCreate() {
  for (const Ref<Button>& button : {btClose, btCollect}) {
    button->onClick.Connect(this, [this] {
      // Once Close has hidden the card, a further click on either button must not emit onClosed
      // again.
      if (!shown()) return;
      Close();
      onClosed.Emit();
    });
  }
}

void SponsorCard::Play(const Creative& creative, std::unique_ptr<Sprite> picture) {
  _picture = std::move(picture);
  ivPicture->SetSprite(_picture.get());
  tvName->SetText(InPlayersLanguage(creative.name));
  tvLine->SetText(InPlayersLanguage(creative.line));
  _left = _length = creative.seconds;
  ShowTimeLeft();
}

void SponsorCard::OnUpdate(float) {
  if (_left <= 0) return;
  // The overlay has stopped the app's time, so the countdown runs on realDelta. The clamp and the
  // check above let onWatched fire once per Play.
  _left = std::max(0.0f, _left - app().time().realDelta);
  ShowTimeLeft();
  if (_left <= 0) onWatched.Emit();
}

void SponsorCard::ShowTimeLeft() {
  // Rounds up, so that 0 appears only when the time is over: with 3.2 of 5 seconds left the label
  // gets 4 and the bar 0.36.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(_left)));
  tvTimeLeft->SetText(Strings::Replace(app().localization().Translate("sponsor/time_left"), "{0}", seconds));
  timeBar->SetValue(1 - _left / _length);
  waiting->SetActive(_left > 0);
  btCollect->node().SetActive(_left <= 0);
}
