/*
 * Decides whether ads may be requested from the age tag, the fetched rule and the stored answer.
 * Update sets the first two and so comes first, ShowFormIfRequired stores the third, and
 * CanRequestAds combines them.
 */
#include "host/online/ads/RememberedConsent.h"

#include "host/online/Network.h"
#include "host/online/ads/ConsentForm.h"
#include "platform/device/Store.h"
#include "platform/scene/App.h"

void RememberedConsent::Update(Parameters parameters, Reply<> reply) {
  _underAge = parameters.tagForUnderAgeOfConsent;
  if (app().store().Has(kAnswerKey)) return reply({});

  _network->FetchJson("consent.json", [this, reply](Outcome outcome, const Json& rules) {
    if (outcome.ok() && !rules["required"].isBool()) outcome = Outcome::Failure("consent.json is malformed");
    // A failed or malformed fetch leaves _required as it was, at first true, so that ads wait for
    // an answer.
    if (outcome.ok()) _required = rules["required"].AsBool();
    reply(std::move(outcome));
  });
}

void RememberedConsent::ShowFormIfRequired(Reply<> reply) {
  if (_underAge || !_required || app().store().Has(kAnswerKey)) return reply({});
  try {
    auto& form = Overlay::Open<ConsentForm>("Online/ConsentForm");
    form.onAnswered.Connect(&form, [reply](bool accepted) {
      app().store().SetInt(kAnswerKey, accepted ? 1 : 0);
      app().store().Save();
      reply({});
    });
  } catch (const DataError& error) {
    reply(Outcome::Failure(error.what()));
  }
}

// The second argument of GetInt stands in for a missing answer: 1 where none is required,
// otherwise 0.
bool RememberedConsent::CanRequestAds() const {
  return !_underAge && app().store().GetInt(kAnswerKey, _required ? 0 : 1) == 1;
}
