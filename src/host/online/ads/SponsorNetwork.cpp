/*
 * Loads an ad in two fetches, first the creative's JSON and then its picture, and hands over a
 * SponsorAd that can be shown once. The reply gets either the ad or the failure of the step that
 * went wrong. A shown ad passes the card's signals on to its events.
 */
#include "host/online/ads/SponsorNetwork.h"

#include "host/online/Network.h"
#include "host/online/ads/SponsorCard.h"
#include "platform/base/Log.h"
#include "platform/device/Images.h"
#include "platform/scene/App.h"

namespace {

// The limit handed to Fetch is 8 MiB, or 8388608 bytes.
constexpr std::uint64_t kLargestPicture = 8 << 20;

class SponsorAd final : public RewardedAd {
 public:
  explicit SponsorAd(Creative creative) : _creative(std::move(creative)) {}

  void SetEvents(Events events) override { _events = std::move(events); }
  bool CanShow() const override { return !_used; }

  void Show(Action rewarded) override {
    // Marks the ad as used before anything can fail, because the picture is moved out below and
    // can't serve a second attempt.
    if (std::exchange(_used, true)) return Invoke(_events.failedToShow);
    try {
      // Made before the card is opened, so that a picture that fails leaves no card on the screen.
      auto picture = Sprite::FromFile(std::move(_creative.picture));
      auto& card = Overlay::Open<SponsorCard>("Online/SponsorCard");
      // The handlers copy the events as they are now, so SetEvents has to come before Show.
      card.onWatched.Connect(&card, [rewarded, paid = _events.paid, value = _creative.value] {
        Invoke(rewarded);
        Invoke(paid, value);
      });
      card.onClosed.Connect(&card, [closed = _events.closed] { Invoke(closed); });
      card.Play(_creative, std::move(picture));
    } catch (const DataError& error) {
      Log::Error(std::string("The sponsor card can't be shown: ") + error.what());
      return Invoke(_events.failedToShow);
    }
    Invoke(_events.opened);
  }

 private:
  Creative _creative;
  Events _events;
  bool _used = false;
};

}  // namespace

void SponsorNetwork::LoadRewarded(const std::string& adUnit, Reply<std::shared_ptr<RewardedAd>> reply) {
  const auto withPicture = [this, reply](Creative creative, Outcome outcome, std::string picture) {
    if (!outcome.ok()) return reply(std::move(outcome), nullptr);
    try {
      // The result is dropped: this only finds a broken picture while loading instead of in Show.
      _images->Decode(picture);
    } catch (const DataError& error) {
      return reply(Outcome::Failure(creative.picturePath + ": " + error.what()), nullptr);
    }
    creative.picture = std::move(picture);
    reply({}, std::make_shared<SponsorAd>(std::move(creative)));
  };

  _network->FetchJson("ads/" + adUnit + ".json", [=, this](Outcome outcome, const Json& data) {
    if (!outcome.ok()) return reply(std::move(outcome), nullptr);
    try {
      const Creative creative = Creative::From(data);
      // The creative is bound by value, because the local one may be gone when the picture
      // arrives.
      _network->Fetch("ads/" + creative.picturePath, kLargestPicture, std::bind_front(withPicture, creative));
    } catch (const DataError& error) {
      reply(Outcome::Failure(adUnit + ": " + error.what()), nullptr);
    }
  });
}

void SponsorNetwork::OpenTestSuite() {
  for (const Json& unit : app().settings()["rewardedAdUnits"].AsArray()) {
    LoadRewarded(unit.AsString(), [unit](const Outcome& outcome, const std::shared_ptr<RewardedAd>&) {
      Log::Info("Ad unit " + unit.AsString() + ": " + (outcome.ok() ? "ready" : outcome.error));
    });
  }
}
