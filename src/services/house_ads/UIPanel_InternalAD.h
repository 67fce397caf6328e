#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/BaseUIPanel.h"
#include "services/ads/AdManagerCallback.h"
#include "tools/Single.h"

namespace Sablecrest {
class AppDetail;
}

/// Holds the house-ad page's callback, which is called after the page has gone.
struct UIPanel_InternalAD_CallBack final : Sablecrest::Single<UIPanel_InternalAD_CallBack> {
  std::function<void(bool)> rewardCall;
  Action interstitialCall;
};

/// Promotes one of the maker's other apps. Waiting out its countdown counts as a watched video.
/// Arguments: the `AdType`; a `std::function<void(bool)>` or, for an interstitial, an `Action`; and the
/// "time" and the position for analytics, each an int or a string.
class UIPanel_InternalAD final : public BaseUIPanel {
 public:
  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  Routine CountDown();
  Routine ReportImpression();
  void Close();
  void GoToStore();
  /// The call that gives the opener its answer as things stand.
  Action Answer() const;

  Ref<Button> close;
  Ref<Label> countDown;
  int countDownNum = 0;
  Ref<Image> image;
  Ref<Label> name;
  Ref<Label> desc;
  Ref<Button> goToBtn;

  std::shared_ptr<Sablecrest::AppDetail> _pick;
  /// Kept, since a list update makes the pick let go of it.
  std::shared_ptr<Sprite> _icon;
  std::string iconUrl;
  std::string packageName;
  AdType _adType = AdType::Rewarded;
  bool finishReward = false;
  std::string time;
  std::string position;
  bool isTest = false;

  FIELDS(BaseUIPanel, close, countDown, countDownNum, image, name, desc, goToBtn)
};
