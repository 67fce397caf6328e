/*
 * Checks that each reward for watching an ad is granted if and only if the ad was watched to its
 * end. Every test runs three times, with a sponsor ad collected, a sponsor ad closed early and a
 * house ad. SetUp chooses the ad source through the saved consent and opens a case. Pay then
 * presses the reward button and leaves the ad, and the test compares the outcome with earned().
 */
#include "cases/hub/analyze/UIElement_Analyze.h"
#include "core/PrefsKeys.h"
#include "games/SearchFixture.h"
#include "services/ads/ConsentManager.h"
#include "services/house_ads/kit/InternalAdManager.h"

namespace {

enum class Payment { SponsorCard, ClosedEarly, HouseAd };
ENUM_NAMES(Payment, SponsorCard, ClosedEarly, HouseAd)

/// Each reward on its own screen, paid for in each of the ways that a player can.
class Rewards : public SearchFixture, public testing::WithParamInterface<Payment> {
 protected:
  void SetUp() override {
    // Refused consent (0) leads to house ads and given consent (1) to sponsors. The value is saved
    // before the case opens, so no consent form gets in the way.
    rig.Set("ad_consent", GetParam() == Payment::HouseAd ? 0 : 1);
    rig.Set("lightning", 10);
    rig.Set(std::string(PrefsKeys::HomeAnalyzableTutorial), 1);
    OpenCase();
    ConsentManager::Instance()->InitManager();
    Sablecrest::InternalAd::InternalAdManager::Instance().Init();
    rig.Wait(0.5);
  }

  void Pay(std::string_view button) {
    Choose(button);
    // Each payment needs an entry here, because at() throws for a missing one.
    const std::map<Payment, std::string> wayOut{{Payment::SponsorCard, "btCollect"},
                                                {Payment::ClosedEarly, "SponsorCard/top/btClose"},
                                                {Payment::HouseAd, "UIPanel_InternalAD/top/close"}};
    Tap(wayOut.at(GetParam()));
    rig.Wait(1);
  }

  static bool earned() { return GetParam() != Payment::ClosedEarly; }
};

TEST_P(Rewards, Lightning) {
  UIPanelHelper::Instance()->PushLightningNotEnough();
  Pay("btGet");
  rig.Wait(3);
  // The player starts with 10, and a paid request adds 40.
  EXPECT_EQ(player().lightning, earned() ? 50 : 10);
}

TEST_P(Rewards, AHint) {
  Start(PlainLevel(2));
  rig.Wait(1.1);
  Pay("btTip");
  rig.Wait(1);
  EXPECT_EQ(rig.Find("TipItemBg") != nullptr, earned());
}

TEST_P(Rewards, MoreTime) {
  Start(PlainLevel(2, 1));
  Pay("btAddTime");
  EXPECT_EQ(panels().IsTop(UIPanelName::Game), earned());
  // Comparing text works because minutes and seconds are padded to two digits. After an early
  // close the time must be below 00:28, since both sides have to agree.
  EXPECT_EQ(rig.Text("time/tvTime") >= "00:28", earned());
}

TEST_P(Rewards, TheLevelsRewardAgain) {
  Start(PlainLevel(1));
  FindAll();
  rig.WaitFor("btDouble");
  // Read after the level's own reward has been paid, so that only the 5 from the repeat are
  // measured.
  const int paidOnce = player().lightning;
  Pay("btDouble");
  EXPECT_EQ(player().lightning, paidOnce + (earned() ? 5 : 0));
}

TEST_P(Rewards, AFasterAnalysis) {
  const auto& all = caseConfig->clueList->list;
  const auto clue = std::ranges::find_if(all, [](const auto& one) {
                      return static_cast<bool>(one.template As<AnalyzableClue>());
                    })->As<AnalyzableClue>();
  // Without a start dialogue the analysis begins directly, and the long waiting time keeps it from
  // finishing while the ad is running.
  clue->startDialogueConfig = nullptr;
  clue->waitTime = 1000;
  CaseClueManager::Instance()->CollectionClue(clue);
  auto& page = ResManager::Instantiate<UIElement_Analyze>(
      "UIPanel/Panel/Element/CaseHome/Analyze/UIElement_Analyze", *panels().basicContent);
  page.Init();
  page.UpdateData();
  Choose("btStart");
  Pay("btAccelerate");
  EXPECT_EQ(rig.Get(PrefsKeys::CaseAnalyzeClueAccelerateMultiple(caseConfig->Id(), clue->Id())) == Json(2),
            earned());
}

// The payment's name becomes part of each test's name, which is what the ENUM_NAMES line above is
// needed for.
INSTANTIATE_TEST_SUITE_P(Paid, Rewards,
                         testing::Values(Payment::SponsorCard, Payment::ClosedEarly, Payment::HouseAd),
                         [](const auto& run) { return EnumName(run.param); });

}  // namespace
