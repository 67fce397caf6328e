/*
 * Plays the title card's two clips and runs the caller's actions when the clips raise their end
 * events. SwitchOut is meant to follow the closing action, as it counts its wait from the call and
 * does not look at the "In" clip.
 */
#include "core/ui/cover/UIElement_Game.h"

#include "core/LogUtils.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/cover/CoveredPictures.h"

REGISTER_TYPE(UIElement_Game);

void UIElement_Game::OnCreate() {
  _animator = node().GetComponent<Animator>();
  _animator->onEvent.Connect(this, [this](const std::string& event) {
    if (event == "InCompleteEvent") InCompleteEvent();
    if (event == "OutCompleteEvent") OutCompleteEvent();
  });
}

void UIElement_Game::SwitchIn(const std::string& name, Action inCompleteAction) {
  _inCompleteAction = std::move(inCompleteAction);
  tvName->SetText(name);
  card->SetActive(true);
  _animator->Play("In");
}

void UIElement_Game::InCompleteEvent() {
  LogUtils::Log(fmt::format("InCompleteEvent {}", _inCompleteAction != nullptr));
  // Must precede the action, whose new screen may bring pictures that are to load under the cover.
  CoveredPictures::Closed();
  // The member is emptied before the action runs, so an action that starts another switch does not
  // have its new one wiped.
  Invoke(std::exchange(_inCompleteAction, nullptr));
}

Routine UIElement_Game::SwitchOut(Action outCompleteAction, bool showConfirm, float waitForSeconds) {
  _outCompleteAction = std::move(outCompleteAction);
  co_await Seconds(waitForSeconds);
  co_await CoveredPictures::AwaitReady();
  if (showConfirm) {
    uiElementConfirmContent->Show([this] { Open(); });
  } else {
    Open();
  }
}

void UIElement_Game::Open() {
  CoveredPictures::Opening();
  FeedbackHelper::OpenDoor();
  _animator->Play("Out");
}

void UIElement_Game::OutCompleteEvent() {
  card->SetActive(false);
  Invoke(std::exchange(_outCompleteAction, nullptr));
}
