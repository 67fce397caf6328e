/*
 * Turns the referrer text from the native side into campaign data for analytics. The listener
 * defers its work through DelayGame; HandleReferrer splits the text into pairs, and for the one
 * source named in the settings ReportCampaign deciphers the content and sends a campaign event.
 * What is learned stays in a state object held by the app, from which PointAdDetail answers later
 * events. Malformed input throws DataError, which the listener's deferred action logs.
 */
#include "services/attribution/InstallReferrer.h"

#include <charconv>
#include <map>

#include "core/analytics/BuriedPointHelper.h"
#include "platform/base/Strings.h"
#include "platform/online/Cipher.h"
#include "platform/online/Online.h"
#include "tools/DelayGame.h"
#include "tools/Logger.h"

namespace Sablecrest::InstallReferrer {

namespace {

/// The last digits of a campaign's ids are not reported.
constexpr std::size_t kIdDigitsDropped = 4;

// Written as a referrer is handled and read by PointAdDetail. adsource may be set without a
// campaign, so lodeFinish alone tells that one was read to the end.
struct State {
  std::string mUuid = "normalUUID";
  std::map<std::string, std::string> referrerDic;
  bool lodeFinish = false;
  std::string adsource = "unknown";
  std::optional<std::string> adgroud, adname;
};

State& state() { return app().Static<State>(); }

/// An enciphered payload, as hex digits.
struct JsonInfo {
  std::string nonce, data;
};

/// What a campaign's "utm_content" holds.
struct ContentInfo {
  int t = 0;
  std::int64_t app = 0;
  JsonInfo source;

  // A null "t" or "app" becomes 0, but the nonce and data have no such fallback, since nothing can
  // be opened without them.
  static ContentInfo From(const Json& json) {
    return {json["t"].isNull() ? 0 : json["t"].AsInt(),
            json["app"].isNull() ? 0 : json["app"].AsInt64(),
            {json["source"]["nonce"].AsString(), json["source"]["data"].AsString()}};
  }
};

std::optional<char> HexByte(std::string_view digits) {
  unsigned char byte = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
  // Both characters must have been used up: "4f" gives 79, while "4g" stops after one digit and a
  // lone "4" has no second, so both give none.
  if (end - digits.data() != 2) return std::nullopt;
  return static_cast<char>(byte);
}

/// The error never quotes the digits, which may be the key's.
std::string FromHex(std::string_view text) {
  // Spaces between the digits are allowed and dropped before pairing. An odd number of digits
  // leaves a single one at the end, which HexByte refuses.
  const std::string digits = Strings::Replace(std::string(text), " ", "");
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    const auto byte = HexByte(std::string_view(digits).substr(at, 2));
    if (!byte) throw DataError("not pairs of hex digits");
    bytes += *byte;
  }
  return bytes;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A percent sign without two hex digits after it is kept as it stands. So "a%20b+c" becomes "a
    // b c", while "5%" stays "5%"; at the end of the text substr yields an empty view, not an
    // error.
    const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt;
    plain += byte.value_or(text[at] == '+' ? ' ' : text[at]);
    if (byte) at += 2;
  }
  return plain;
}

std::string ShortenId(const std::string& id) {
  if (id.empty()) return "unknown";
  // An id of "1234567" is cut to "123", and one of exactly four characters to an empty text. A
  // shorter one would make the subtraction below wrap around, so it throws.
  if (id.size() < kIdDigitsDropped) throw DataError("the id " + id + " is too short");
  return id.substr(0, id.size() - kIdDigitsDropped);
}

}  // namespace

void InstallReferrer::Listener::setUuid(const std::string& uuid) {
  DelayGame::Add(
      &app(), [uuid] { state().mUuid = uuid; }, 0);
}

void InstallReferrer::Listener::onComplete(const std::string&, const std::string& message) {
  // The message is copied into the action because it runs after this callback has returned. The
  // catch has to sit inside the action for the same reason: a try around Add would not see what is
  // thrown later.
  const Action handle = [message] {
    try {
      HandleReferrer(message);
    } catch (const DataError& error) {
      Logger::Error("InstallReferrer", error.what());
    }
  };
  DelayGame::Add(&app(), handle, 0);
}

std::optional<EventParameters> InstallReferrer::PointAdDetail() {
  const State& known = state();
  if (!known.lodeFinish) return std::nullopt;
  return EventParameters{{"adsource", known.adsource}, {"adname", known.adname}, {"adgroud", known.adgroud}};
}

EventParameters InstallReferrer::AesGcmAndRDic(std::string_view nonce, std::string_view cipherData) {
  return AesGcmAndRDic(nonce, cipherData, app().settings()["referrer"]["key"].AsString());
}

EventParameters InstallReferrer::AesGcmAndRDic(std::string_view nonce, std::string_view cipherData,
                                               std::string_view key) {
  const Json payload = Json::Parse(online().cipher->Open(FromHex(key), FromHex(nonce), FromHex(cipherData)));
  EventParameters pairs;
  for (const auto& [name, value] : payload.AsObject()) {
    // A JSON null stays distinct from an empty text by becoming an empty optional.
    pairs.emplace_back(name, value.isNull() ? std::nullopt : std::optional(value.ToText()));
  }
  return pairs;
}

std::string InstallReferrer::UplodeCampaignAnalyce(std::string_view key, std::string& value) {
  if (key == "campaign_name") {
    // Besides naming the parameter, the two name keys leave their value in the state for
    // PointAdDetail.
    state().adgroud = value;
    return EventAnalytics::kCampaign;
  }
  if (key == "adgroup_name") {
    state().adname = value;
    return EventAnalytics::kCreativeFormat;
  }
  if (key == "campaign_id" || key == "adgroup_id") {
    // Changes the caller's value in place, so the caller must read it after this call.
    value = ShortenId(value);
    return key == "campaign_id" ? EventAnalytics::kCampaignId : EventAnalytics::kCreativeSlot;
  }
  return key == "publisher_platform" ? EventAnalytics::kSourcePlatform : "";
}

void InstallReferrer::HandleReferrer(const std::string& message) {
  auto& referrer = state().referrerDic;
  referrer.clear();
  for (const std::string& piece : Strings::Split(message, '&')) {
    const std::vector<std::string> parts = Strings::Split(piece, '=');
    // A piece that does not split into exactly two parts, such as "a" or "a=b=c", gets the text
    // "null". When a key comes twice, the later value wins.
    referrer[parts.front()] = parts.size() == 2 ? parts.back() : "null";
  }

  if (!referrer.contains("utm_source")) return;
  const std::string& source = state().adsource = referrer.at("utm_source");
  if (referrer.contains("utm_content") && source == app().settings()["referrer"]["source"].AsString()) {
    // Unescaping waits until after the split, so that an escaped "&" or "=" inside the content
    // cannot break it apart.
    ReportCampaign(Unescape(referrer.at("utm_content")), source);
  }
}

void InstallReferrer::ReportCampaign(const std::string& content, const std::string& source) {
  const JsonInfo sealed = ContentInfo::From(Json::Parse(content)).source;
  EventParameters parameters;
  for (const auto& [key, given] : AesGcmAndRDic(sealed.nonce, sealed.data)) {
    // A null value counts as empty, so a null campaign id is reported as "unknown".
    std::string value = given.value_or("");
    const std::string name = UplodeCampaignAnalyce(key, value);
    if (!name.empty()) parameters.emplace_back(name, value);
  }

  // Set only after the whole payload has been read. If a bad id throws in the loop, no event is
  // sent and the flag is not set by this call.
  state().lodeFinish = true;
  parameters.emplace_back(EventAnalytics::kMedium, "cpc");
  parameters.emplace_back(EventAnalytics::kSource, source);
  BuriedPointHelper::Instance()->TrackEvent("campaign_details", std::move(parameters));
}

}  // namespace Sablecrest::InstallReferrer
