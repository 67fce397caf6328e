/*
 * Scatters the clue and its decoys over the table, slides them in, and waits for the clue to be
 * clicked. OnInit prepares everything with the slide paused, OnEnter plays it, and the tip that
 * follows leads to BeginPlay. Drags and clicks all pass through OnInteraction, which notes the
 * time and dismisses the current lesson or hint. That time also drives a routine that shows the
 * hint again after a spell of idleness.
 */
#include "games/mini/turn_things/TurnThingsGameManager.h"

#include <cmath>

#include "cases/progress/CaseManager.h"
#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/ResManager.h"
#include "core/ui/widgets/Extensions.h"
#include "games/hud/TimeHint.h"
#include "platform/scene/Scene.h"

REGISTER_TYPE(TurnThingsGameManager);

namespace {

constexpr int kTeachingCase = 1;
constexpr int kTutorialOtherItemCount = 11;
constexpr float kFullTurn = 360;
/// From the clue's top edge down to the pointer.
constexpr float kPointerDrop = 500;

constexpr float kShortestSlide = 0.3f;
constexpr float kSlideSpread = 0.5f;
constexpr float kClueScale = 1.2f;
constexpr float kPulse = 0.36f;
constexpr float kPresent = 0.72f;

constexpr int kIdleSeconds = 3;
constexpr int kMostIdleHints = 100;

}  // namespace

Routine TurnThingsGameManager::OnInit() {
  _isTutorial = app().store().GetInt(PrefsKeys::TurnThingsTutorial) == 0;
  // The time hint waits until the first lesson has been done, and is left out in the teaching
  // case, where time is infinite.
  _isTimeTutorial =
      !_isTutorial && !CheckTutorial() && app().store().GetInt(PrefsKeys::TimeThingsTutorial) == 0;
  if (CheckTutorial()) gameTime->SetInfinite();
  // The first lesson uses a tighter pile: content 800 wide gives a radius of 200 instead of 400.
  _radius = content->size().x / (_isTutorial ? 4.0f : 2.0f);

  // The clue goes first because items() promises it at the front, and the entrance needs the
  // complete list.
  GeneratorClueItem();
  GeneratorOtherItem();
  InitEnterAnim();

  Node& table = *content->parent();
  _turnThingsTutorial =
      &ResManager::Instantiate<TurnThingsTutorial>(GlobalConstant::TURN_THINGS_TUTORIAL, table);
  _pointThingsTutorial =
      &ResManager::Instantiate<PointThingsTutorial>(GlobalConstant::POINT_THINGS_TUTORIAL, table);
  _turnThingsTutorial->node().SetActive(false);
  _pointThingsTutorial->node().SetActive(false);
  co_return;
}

bool TurnThingsGameManager::CheckTutorial() {
  const auto& open = CaseManager::Instance();
  // With no case open this is false, and the configuration isn't touched.
  return open && static_cast<int>(open->caseConfig->caseName) == kTeachingCase;
}

void TurnThingsGameManager::GeneratorClueItem() {
  TurnThingsItem& clue =
      GeneratorItem(miniGameConfig->GetTranslationImage(TurnThingsConfig::kClueIndex), true);
  _clueSequence = Sequence(this)
                      .Append(Scale(clue.node(), kPulse).To(kClueScale))
                      .Append(Scale(clue.node(), kPulse).To(1))
                      .Loop();
  clue.button->onClick.Connect(this, [this, &clue] {
    // The endless pulse has to stop first, because ClickClue animates the same scale.
    _clueSequence.Kill();
    clue.node().SetScale(1);
    ClickClue(clue);
    OnInteraction();
  });
}

void TurnThingsGameManager::GeneratorOtherItem() {
  const int count = _isTutorial ? kTutorialOtherItemCount : GlobalConstant::TurnThingsOtherItemCount;
  for (int i = 0; i < count; ++i) GeneratorItem(GetRandomOtherImage(), false);
}

Ref<Sprite> TurnThingsGameManager::GetRandomOtherImage() const {
  return miniGameConfig->GetTranslationImage(app().random().Index(miniGameConfig->otherImage.size()));
}

TurnThingsItem& TurnThingsGameManager::GeneratorItem(Ref<Sprite> sprite, bool isClue) {
  Random& random = app().random();
  // The clue keeps to the inner half of the radius. With a radius of 400 and draws of 0.5 and
  // 0.25, it lies 100 from the centre at a bearing of 90 degrees, which is (100, 0). Even draws of
  // distance crowd the things toward the middle.
  const float distance = random.Fraction() * (isClue ? _radius / 2 : _radius);
  const float bearing = random.Fraction() * kFullTurn * kRadiansPerDegree;
  const Vec2 position = Vec2(std::sin(bearing), std::cos(bearing)) * distance;

  auto& item = turnThingsItemPrefab->Instantiate<TurnThingsItem>(isClue ? *content : *lostTutorialContent);
  item.node().SetAnchoredPosition(position);
  if (isClue) {
    // Puts the clue behind the decoys' layer, which is its sibling, so that they can cover it.
    item.node().MoveToBack();
    // For a clue 200 high at y = 100, the top edge is at 200 and the pointer goes to -300.
    _middlePos = position + Vec2(0, item.node().size().y / 2 - kPointerDrop);
  }
  item.Init(std::move(sprite), random.Fraction() * kFullTurn);
  item.table = content->parent();
  item.onDrag.Connect(this, [this] { OnInteraction(); });
  _turnThingsItems.emplace_back(&item);
  return item;
}

void TurnThingsGameManager::InitEnterAnim() {
  const float screenHeight = app().scene().root().size().y;
  _enterAnimSequence = Sequence(this).Pause();
  for (const auto& item : _turnThingsItems) {
    // Between 0.3 and 0.8 seconds, so the things arrive at different times; the tip waits for the
    // slowest.
    const float seconds = kShortestSlide + kSlideSpread * app().random().Fraction();
    const float y = item->node().anchoredPosition().y;
    _enterAnimSequence.Insert(0, MoveY(item->node(), seconds).From(y - screenHeight).To(y));
  }
  _enterAnimSequence.Then([this] {
    ShowTextTip(Translation("ui/mini_game_turn_things/game_start_tip"), [this] { BeginPlay(); });
  });
}

void TurnThingsGameManager::OnEnter() {
  BaseMiniGameManager::OnEnter();
  Run(this, WailTimeShowTip());
  _enterAnimSequence.Play();
  if (_isTimeTutorial) GeneratorTimeTutorial();
}

void TurnThingsGameManager::BeginPlay() {
  StartGame();
  if (!_isTutorial) return;
  _pointThingsTutorial->node().SetActive(true);
  _pointThingsTutorial->UpdatePosition(_middlePos);
  // Runs at the first drag or click. It stores the lesson as done and restarts the idle count;
  // from then on, interactions dismiss the idle hint instead.
  _pointThingsTutorial->showOther = [this] {
    _isTutorial = false;
    app().store().SetInt(PrefsKeys::TurnThingsTutorial, 1);
    _lastInteractionTime = gameTime->GetUseTime();
  };
}

void TurnThingsGameManager::ClickClue(TurnThingsItem& item) {
  OnComplete();
  Node& clue = item.node();
  clue.MoveToFront();
  Sequence(this)
      .Append(Move(clue, kPresent).To(0))
      .Join(Rotate(clue, kPresent).To(std::round(clue.rotation() / kFullTurn) * kFullTurn))
      .Join(Scale(clue, kPresent).To(kClueScale))
      .Then([this] {
        const std::string name = Translation(miniGameConfig->clueConfig->clueName);
        ShowTextTip(TranslationWith("ui/mini_game_turn_things/game_complete_tip", "{name}", name),
                    [this] { OnGameComplete(); });
      });
}

void TurnThingsGameManager::OnInteraction() {
  _lastInteractionTime = gameTime->GetUseTime();
  PlayExitAnim();
}

void TurnThingsGameManager::PlayExitAnim() {
  if (_isTutorial) {
    _pointThingsTutorial->PlayExitAnim();
  } else {
    _turnThingsTutorial->PlayExitAnim();
  }
}

void TurnThingsGameManager::GeneratorTimeTutorial() {
  // Entering again doesn't add a second hint.
  if (!_timeTutorial) _timeTutorial = &TimeHint::Show(*thingsTutorialContent, PrefsKeys::TimeThingsTutorial);
}

Routine TurnThingsGameManager::WailTimeShowTip() {
  Node& hint = _turnThingsTutorial->node();
  for (int tutorialNum = kMostIdleHints; tutorialNum > 0; --tutorialNum) {
    // A hint turns inactive only when its exit fade has ended, so one that is still visible isn't
    // counted twice.
    co_await Until([&] { return !hint.active(); });
    // After an interaction at second 10 the hint appears at 14, since 13 - 10 is not more than 3.
    co_await Until([&] { return gameTime->GetUseTime() - _lastInteractionTime > kIdleSeconds; });
    hint.SetActive(true);
  }
}
