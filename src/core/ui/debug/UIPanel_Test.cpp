/*
 * Builds the debug panel: buttons that change the player's lightning, switches bound to
 * TestManager's flags, and actions that try out ads, notifications and the referrer decoding. Init
 * copies the switches and buttons from one default of each, so a new entry takes only another add
 * line. The labels are set once in Init and then follow the managers' signals while the panel is
 * shown.
 */
#include "core/ui/debug/UIPanel_Test.h"

#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/TestManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/LightningManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelManager.h"
#include "platform/online/AdNetwork.h"
#include "platform/online/Online.h"
#include "services/ads/AdManager.h"
#include "services/attribution/InstallReferrer.h"
#include "services/notifications/Notification.h"
#include "tools/Logger.h"

REGISTER_TYPE(UIPanel_Test);

namespace {

constexpr int kLightningStep = 20;

// Clones the original beside itself under the same parent and writes the label into the first
// Label found in the copy. The copy is activated explicitly, so the original may stay hidden as a
// pattern.
template <class T>
T& LabelledCopy(const T& original, const char* name, const char* label) {
  Node& copy = original.node().Clone(*original.node().parent());
  copy.name = name;
  copy.SetActive(true);
  copy.GetComponentInChildren<Label>()->SetText(label);
  return *copy.GetComponent<T>();
}

void ShowInterstitial() {
  AdManager::Instance()->ShowInterstitial("test", "test", [] { LogUtils::Log("插屏 onNext"); });
}

void ShowRewarded() {
  // The app is the owner here, so the outcome is still logged if this panel has been closed by the
  // time the ad ends.
  AdManager::Instance()->ShowRewarded(
      &app(), "test", "test", [](bool earned) { LogUtils::Log(fmt::format("激励 onNext：{}", earned)); });
}

// The callback's type has to suit the ad: a plain Action for an interstitial, a function taking a
// bool for a rewarded one.
void ShowHouseAd(AdType type, Arg callback, int seconds) {
  UIPanelManager::Instance()->PushTopLevel(UIPanelName::InternalAD,
                                           Args{type, callback, seconds, "测试界面"});
}

void ShowHouseInterstitial() {
  ShowHouseAd(AdType::Interstitial, Action([] {}), 0);
}

void ShowHouseRewarded() {
  // Spelled out as a std::function, so that the argument list holds this type and not the lambda's
  // own.
  const std::function<void(bool)> report = [](bool earned) {
    Sablecrest::Logger::Warn(earned ? "测试看完激励" : "测试没看完激励");
  };
  ShowHouseAd(AdType::Rewarded, report, 10);
}

void PostNotification() {
  Sablecrest::Notification_Android::Inst().SendNotification("我是标题", "我是文本", std::chrono::seconds(10),
                                                            {}, {});
}

void DecodeSampleReferrer() {
  // Made up for this button, like the campaign it holds.
  constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
  constexpr const char* kNonce = "000102030405060708090a0b";
  constexpr const char* kData =
      "3c20b57aa895a372ea2fc8e5d0841d4fb9f4f4559d0b33191a1ad223dc87a252b06ec2080312d9ccc304";
  for (const auto& [name, value] :
       Sablecrest::InstallReferrer::InstallReferrer::AesGcmAndRDic(kNonce, kData, kKey)) {
    // A name without a value is logged with an empty text.
    LogUtils::Log(name + ": " + value.value_or(""));
  }
}

}  // namespace

void UIPanel_Test::Init() {
  btClose->onClick.Connect(this, [this] { UIPanelManager::Instance()->Close(*this); });
  // OnShow only listens for changes, so the present amount has to be shown here.
  ShowLightning(PlayerManager::Instance()->lightning);
  btAddLightning->onClick.Connect(this,
                                  [] { PlayerManager::Instance()->AddLightning(kLightningStep, true); });
  btUseLightning->onClick.Connect(this, [] { PlayerManager::Instance()->UseLightning(kLightningStep); });
  AddSwitches();
  AddActions();
  btDeleteAllKey->onClick.Connect(this, [] {
    // The store is emptied and saved before the manager is initialised again, so that it does not
    // start from the old values.
    app().store().DeleteAll();
    app().store().Save();
    PlayerManager::Instance()->InitManager();
  });
}

void UIPanel_Test::AddSwitches() {
  // The pointer to member lets one lambda serve every flag; it reads the flag for the start state
  // and writes it on each change.
  const auto add = [this](const char* name, const char* label, bool TestManager::*flag) {
    Toggle& toggle = LabelledCopy(*defaultToggle, name, label);
    // Set before the handler is connected, so showing the present state does not count as a change
    // by the user.
    toggle.SetOn((*TestManager::Instance()).*flag);
    toggle.onValueChanged.Connect(this, [flag](bool on) { (*TestManager::Instance()).*flag = on; });
  };
  add("starScoreLow", "星星对应的分数调低（玩一局即可5星）", &TestManager::starScoreLow);
  add("analyzableTimeLow", "分析等待时间降低", &TestManager::analyzableTimeLow);
  add("unlockCase", "不锁定案件", &TestManager::unlockCase);
  add("unlockLevel", "不锁定关卡", &TestManager::unlockLevel);
  add("miniGameNotCollectionClue", "小游戏完成后不收集线索（可用于重复玩这个小游戏）",
      &TestManager::miniGameNotCollectionClue);
  add("blockAd", "屏蔽插屏和激励（点击提示不用看广告）", &TestManager::blockAd);
}

void UIPanel_Test::AddActions() {
  const auto add = [this](const char* name, const char* label, Action action) {
    LabelledCopy(*defaultButton, name, label).onClick.Connect(this, std::move(action));
  };
  add("testSuite", "启动测试套件", [] { online().ads->OpenTestSuite(); });
  add("interstitial", "展示插屏", ShowInterstitial);
  add("rewarded", "展示激励", ShowRewarded);
  add("houseInterstitial", "展示 内推 插屏", ShowHouseInterstitial);
  add("houseRewarded", "展示 内推 激励", ShowHouseRewarded);
  add("notification", "图标通知", PostNotification);
  // This replaces whichever panel is on top, which closes the debug panel itself when nothing lies
  // above it.
  add("permission", "打开引导弹窗",
      [] { UIPanelManager::Instance()->PushAndReplace(UIPanelName::Permission); });
  add("revenue", "加1万收益", [] { BuriedPointHelper::Instance()->RemindPlus(10'000, "rewarded"); });
  add("referrer", "解密安装来源", DecodeSampleReferrer);
}

void UIPanel_Test::OnShow() {
  // Bound to the time the panel is shown, so a hidden panel gets no updates and showing it again
  // does not connect a second handler.
  PlayerManager::Instance()->onLightningValueChanged.Connect(
      whileShown(), [this](int lightning) { ShowLightning(lightning); });
  LightningManager::Instance()->onFullLightningTimeChange.Connect(whileShown(), [this](double remaining) {
    // The fraction is cut off: 3725.9 becomes 3725 and is shown as 01:02:05.
    const auto seconds = static_cast<std::int64_t>(remaining);
    tvFullLightningTime->SetText(
        fmt::format("满体力倒计时：{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
  });
}

void UIPanel_Test::ShowLightning(int lightning) {
  tvLightning->SetText(fmt::format("体力：{}/{}", lightning, GlobalConstant::MaxLightning));
  // The countdown is hidden once the amount reaches the maximum or exceeds it.
  tvFullLightningTime->node().SetActive(lightning < GlobalConstant::MaxLightning);
}
