#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/NativeBridge.h"
#include "platform/online/Analytics.h"

namespace Sablecrest::InstallReferrer {

/// Learns from the install referrer which campaign brought the player, for this run's analytics events.
class InstallReferrer {
 public:
  /// What the splash hands to the native side on the first launch.
  class Listener final : public ReferrerListener {
   public:
    void setUuid(const std::string& uuid) override;
    void onComplete(const std::string& introduce, const std::string& message) override;
  };

  /// The pairs to add to every event; none until a campaign has been read.
  static std::optional<EventParameters> PointAdDetail();
  /// Opens a payload given as hex digits, whose plaintext is a JSON object. Throws `DataError`.
  static EventParameters AesGcmAndRDic(std::string_view nonce, std::string_view cipherData);
  /// The same with another key than that of the settings.
  static EventParameters AesGcmAndRDic(std::string_view nonce, std::string_view cipherData,
                                       std::string_view key);
  /// The analytics parameter for a payload's key, with `value` made ready to send; empty to drop the pair.
  static std::string UplodeCampaignAnalyce(std::string_view key, std::string& value);

 private:
  static void HandleReferrer(const std::string& message);
  static void ReportCampaign(const std::string& content, const std::string& source);
};

}  // namespace Sablecrest::InstallReferrer
