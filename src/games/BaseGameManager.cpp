/*
 * Runs a game from set-up to result and passes taps on to scoring and effects. `Init` finds the
 * counters, builds the board and then opens the cover; play begins only when the game itself calls
 * `StartGame`, which starts the clock and lets touches in. `StopPlay` undoes that for a win and
 * for leaving through the pause dialog. The time, score and multiplier counters are optional, so
 * each use of them is guarded, while the panel and the pause button are used without a check.
 */
#include "games/BaseGameManager.h"

#include "cases/content/GameConfig.h"
#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/ResManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/effects/AddScoreTip.h"
#include "games/effects/Scanning.h"
#include "games/effects/TextTip.h"
#include "games/effects/TipItemBg.h"

namespace {

/// How long a level's title card stays.
constexpr float kTitleTime = 2;

// A multiplier of 2, 3 or 4 gives 300, 400 or 500 points. Any other value, 1 included, gives 200.
int PointsAt(int multiple) {
  switch (multiple) {
    case 2:
      return 300;
    case 3:
      return 400;
    case 4:
      return 500;
    default:
      return 200;
  }
}

// Only a first result of `false` means leaving. An empty result, `true` or a value of another type
// doesn't.
bool ChoseToLeave(const Args& result) {
  return !result.empty() && result[0].Is<bool>() && !result[0].Get<bool>();
}

}  // namespace

// The order matters: the configuration is set before any hook runs, and `OnPreInit` finds the
// counters that the next two steps use.
Routine BaseGameManager::Init(Ref<GameConfig> gameConfig) {
  SetGameConfig(*gameConfig);
  OnPreInit();
  InitTime();
  if (gameScoreMultiple) gameScoreMultiple->Init();
  // The cover stays closed until the board is built, however many frames that takes.
  co_await OnInit();
  const bool isLevel = gameConfig->GetGameType() == GameType::LevelGame;
  PanelSwitcher::Instance()->SwitchOut(
      this, [this] { OnEnter(); }, false, isLevel, kTitleTime);
}

// An override must call this first, since the counters and `canvasGroup` are null until it has
// run.
void BaseGameManager::OnPreInit() {
  ControlBtPause(true);
  btPause->onClick.Connect(this, [this] { ClickPause(); });
  gamePanel = node().GetComponentInParents<IGamePanel>();
  gameTime = node().GetComponentInChildren<IGameTime>();
  gameScoreMultiple = node().GetComponentInChildren<IGameScoreMultiple>();
  gameScore = node().GetComponentInChildren<IGameScore>();
  canvasGroup = &GetOrAddComponent<CanvasGroup>();
  // Touches stay off through the set-up and the opening of the cover, until `StartGame`.
  canvasGroup->blocksRaycasts = false;
}

void BaseGameManager::InitTime() {
  if (!gameTime) return;
  gameTime->Init(GetGameTime());
  gameTime->onTimerComplete.Connect(this, [this] { OnTimerComplete(); });
}

void BaseGameManager::OnEnter() {
  if (gameScoreMultiple) gameScoreMultiple->AddMultipleAnim();
}

void BaseGameManager::StartGame() {
  if (gameTime) gameTime->StartTime();
  if (gameScoreMultiple) gameScoreMultiple->SetAutoReduce(true);
  canvasGroup->blocksRaycasts = true;
}

void BaseGameManager::OnComplete() { StopPlay(); }

// Shared by winning and leaving. The clock, the multiplier's decay and the touches all stop
// together.
void BaseGameManager::StopPlay() {
  if (gameTime) gameTime->Stop();
  if (gameScoreMultiple) gameScoreMultiple->SetAutoReduce(false);
  canvasGroup->blocksRaycasts = false;
}

// Unlike `StopPlay`, this leaves touches as they are; a caller that needs them blocked does so
// itself, as `ShowScanning` does.
void BaseGameManager::OnPause() {
  if (gameTime) gameTime->Pause();
  if (gameScoreMultiple) gameScoreMultiple->SetAutoReduce(false);
}

void BaseGameManager::OnResume() {
  if (gameTime) gameTime->Resume();
  if (gameScoreMultiple) gameScoreMultiple->SetAutoReduce(true);
}

// Not virtual, so the click is reported even when a game overrides `OnClickPause`.
void BaseGameManager::ClickPause() {
  BuriedPointHelper::Instance()->AllButtonClick("游戏页面点击暂停");
  OnClickPause();
}

void BaseGameManager::OnClickPause() {
  // Acts when the dialog is popped, and only on a choice to leave; any other result changes
  // nothing here.
  UIPanelHelper::Instance()->PushGamePause()->onPop.Connect(this, [this](const Args& result) {
    if (!ChoseToLeave(result)) return;
    // The game lives on for a second behind the cover, where its time must not run out.
    StopPlay();
    OnExit();
    LogUtils::Log("暂停后退出");
  });
}

// The dialog's result decides: `false` fails the game, and a number is the seconds to add, so 30
// gives the player 30 more. Anything else does neither.
void BaseGameManager::OnTimerComplete() {
  FeedbackHelper::TimeUp();
  UIPanelHelper::Instance()
      ->PushTimeUp(GetTargetRemaining())
      ->onPop.Connect(this, [this](const Args& result) {
        if (ChoseToLeave(result)) {
          OnFailure();
          LogUtils::Log("超时后失败");
        } else if (!result.empty() && result[0].Is<int>()) {
          if (gameTime) gameTime->AddTime(static_cast<float>(result[0].Get<int>()));
          LogUtils::Log("超时后加时");
        }
      });
}

void BaseGameManager::OnClickSuccess(Vec2 screenPosition) {
  // Read before `AddMultiple` raises it, so a tap at 2 scores 300 and the tip shows 2. Without a
  // multiplier counter, each tap scores 200.
  const int multiple = gameScoreMultiple ? gameScoreMultiple->GetMultiple() : 1;
  const int points = PointsAt(multiple);
  if (gameScore) gameScore->AddScore(points);
  if (gameScoreMultiple) gameScoreMultiple->AddMultiple();
  FeedbackHelper::ClickSuccess();
  ShowAddScoreTip(screenPosition, points, multiple);
}

void BaseGameManager::OnClickError(Vec2 screenPosition, bool resetScoreMultiple) {
  if (resetScoreMultiple && gameScoreMultiple) gameScoreMultiple->Reset();
  FeedbackHelper::ClickError();
  ShowClickErrorTip(screenPosition);
}

// Keeps the times of the latest wrong taps, oldest first. If the count were 3, the fourth tap
// would be compared with the first, and the tip would show if both fell within the time limit. The
// queue isn't emptied afterwards, so a further quick tap can show the tip again.
void BaseGameManager::CheckClickErrorTimeQueue() {
  const double now = app().time().now;
  clickErrorTimeQueue.push_back(now);
  if (std::ssize(clickErrorTimeQueue) <= GlobalConstant::QuickClickErrorCount) return;
  const double oldest = clickErrorTimeQueue.front();
  clickErrorTimeQueue.pop_front();
  if (now - oldest <= GlobalConstant::QuickClickErrorTime) ShowQuickClickErrorTip();
}

void BaseGameManager::ShowAddScoreTip(Vec2 position, int score, int multiple) {
  const Node& tip = ShowTipPrefab(position, GlobalConstant::TIP_ADD_SCORE, gamePanel->GetTipForeContent());
  Ref(tip.GetComponent<AddScoreTip>())->Init(score, multiple);
}

void BaseGameManager::ShowClickErrorTip(Vec2 position) {
  ShowTipPrefab(position, GlobalConstant::TIP_CLICK_ERROR, gamePanel->GetTipForeContent());
}

void BaseGameManager::ShowClickSuccessTipBg(Vec2 position) {
  ShowTipPrefab(position, GlobalConstant::TIP_CLICK_SUCCESS_BG, gamePanel->GetTipBgContent());
}

// Placed in world space after it gets its parent, so the same position works whichever container
// is passed.
Node& BaseGameManager::ShowTipPrefab(Vec2 position, std::string_view prefabPath, Node& content) {
  Node& tip = ResManager::Load<Template>(prefabPath)->Instantiate(content);
  tip.SetWorldPosition(position);
  return tip;
}

// The action is tied to this manager, because the banner can outlast the game's content.
void BaseGameManager::ShowTextTip(std::string text, Action completeAction) {
  // The banner lies on the panel, outside the game's own content.
  ResManager::Instantiate<TextTip>(GlobalConstant::TIP_TEXT, gamePanel->GetTipForeContent())
      .Play(std::move(text), Owned(this, std::move(completeAction)));
}

TipItemBg& BaseGameManager::ShowTipItemBg(const Node& item) {
  Node& glow = ShowTipPrefab(item.worldPosition(), GlobalConstant::TIP_ITEM_BG, *item.parent());
  // Taking the object's own index moves the object one place on: at index 2 the glow becomes 2 and
  // the object 3, which draws the glow underneath.
  glow.SetSiblingIndex(item.siblingIndex());
  return *Ref(glow.GetComponent<TipItemBg>());
}

// The size and centre come from the object's world bounds, so the effect covers it wherever
// `parent` lies.
Scanning& BaseGameManager::ShowScanning(const Node& item, Action firstCompleteAction, Node& parent) {
  OnPause();
  UIPanelManager::Instance()->SetBlockRaycasts(false);
  FeedbackHelper::Scan();
  const Rect bounds = item.WorldBounds();
  Ref scanning = ShowTipPrefab(bounds.center(), GlobalConstant::SCANNING, parent).GetComponent<Scanning>();
  // The caller's action runs before touches return, so the player can't tap in between. The game
  // itself stays paused.
  scanning->Play(bounds.size().x, bounds.size().y, [firstCompleteAction = std::move(firstCompleteAction)] {
    Invoke(firstCompleteAction);
    UIPanelManager::Instance()->SetBlockRaycasts(true);
  });
  return *scanning;
}

void BaseGameManager::ShowQuickClickErrorTip() {
  ResManager::Load<Template>(GlobalConstant::TIP_QUICK_CLICK_ERROR)
      ->Instantiate(gamePanel->GetTipForeContent());
}
