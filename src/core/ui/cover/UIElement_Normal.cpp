/*
 * Slides two doors shut, runs the caller's action behind them and slides them apart again. The
 * raycast image's flag doubles as the state: it is set as the closing starts and cleared when the
 * opening has ended. SwitchOut may be called at any time after SwitchIn, as it waits for the
 * closing to finish.
 */
#include "core/ui/cover/UIElement_Normal.h"

#include "core/PrefsKeys.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/cover/CoveredPictures.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/assets/Localization.h"

REGISTER_TYPE(UIElement_Normal);

namespace {

void RefreshPlayerName() {
  const std::string stored = app().store().GetString(PrefsKeys::PlayerName);
  app().localization().SetToken("PlayerName",
                                stored.empty() ? Translation("ui/edit_player_name/def_player_name") : stored);
}

}  // namespace

void UIElement_Normal::OnCreate() {
  // Each door rests its own height away from the middle: one 800 high waits at 800 above or at
  // -800 below, and both close at 0.
  _outTopPanelAnchorPosY = topPanel->size().y;
  _outBottomPanelAnchorPosY = -bottomPanel->size().y;
  topPanel->SetAnchoredPosition({0, _outTopPanelAnchorPosY});
  bottomPanel->SetAnchoredPosition({0, _outBottomPanelAnchorPosY});
  raycastImage->raycastTarget = false;
}

void UIElement_Normal::SwitchIn(Action action, bool autoOut, Action autoOutAction) {
  // An opening that ended later would leave the doors shut, yet counted as open.
  _opening.Complete();
  raycastImage->raycastTarget = true;
  _closing = Sequence(this)
                 .Append(MoveY(*topPanel, InAnimTime).To(0))
                 .Join(MoveY(*bottomPanel, InAnimTime).To(0))
                 .Then([this] {
                   _inTime = app().time().now;
                   CoveredPictures::Closed();
                 })
                 .Then(std::move(action));
  // Added after the action, so the screen has changed before the opening is asked for.
  if (autoOut) _closing.Then([this, autoOutAction] { Run(this, SwitchOut(autoOutAction, false)); });
}

Routine UIElement_Normal::SwitchOut(Action action, bool showConfirm) {
  // If the doors met at 10.0 and this is called at 10.2, they stay shut until at least 10.5.
  co_await Until([this] { return !_closing.playing() && app().time().now - _inTime >= MinIntervalTime; });
  co_await CoveredPictures::AwaitReady();
  RefreshPlayerName();
  if (showConfirm) {
    uiElementConfirmContent->Show([this, action] { Open(action); });
  } else {
    Open(action);
  }
}

void UIElement_Normal::Open(Action action) {
  // The doors are already open, so there is nothing to wait for.
  if (!IsUp()) return Invoke(action);
  if (!_opening.playing()) {
    CoveredPictures::Opening();
    FeedbackHelper::OpenDoor();
    _opening = Sequence(this)
                   .Append(MoveY(*topPanel, OutAnimTime).To(_outTopPanelAnchorPosY).Eased(Ease::InQuad))
                   .Join(MoveY(*bottomPanel, OutAnimTime).To(_outBottomPanelAnchorPosY).Eased(Ease::InQuad))
                   .Then([this] { raycastImage->raycastTarget = false; });
  }
  // A call during a running opening only adds its action to the end; the sound and the movement
  // are not started twice.
  _opening.Then(std::move(action));
}
