/*
 * Fills one line of the guide from the view its bean supplies, leads the player to the task on a
 * click, and ticks off a task that is done. Init takes the bean and calls UpdateElement, which
 * asks the bean for a new view and keeps it for ClickButton and for the per-frame check. While
 * that view counts down, the whole line is refreshed on every update, so UpdateElement must stay
 * cheap and repeatable.
 */
#include "cases/guide/UIElement_NavigationItem.h"

#include "cases/hub/HubNavigation.h"
#include "core/EventHelper.h"
#include "core/RemoteConfigManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIElement_NavigationItem);

namespace {

constexpr float kPause = 0.7f;
constexpr float kTick = 0.84f;
constexpr float kSlide = 0.4f;
constexpr float kCollapse = 0.4f;

// A missing cost hides the whole group, while a cost of zero is still shown as "0".
void ShowCost(Node& group, Label& label, std::optional<int> cost) {
  group.SetActive(cost.has_value());
  if (cost) label.SetText(std::to_string(*cost));
}

// Hours do not wrap into days: 90061 seconds reads "25:01:01".
std::string ClockText(std::chrono::seconds span) {
  const std::chrono::hh_mm_ss clock(span);
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace

void UIElement_NavigationItem::Init(std::unique_ptr<BaseCaseNavigationBean> bean, bool isComplete,
                                    float delayDuration, Action completeAnimComplete) {
  _bean = std::move(bean);
  _isComplete = isComplete;
  ivComplete->SetActive(false);
  UpdateElement();
  OnReportedClick(this, *btButton, "案件导航点击前往", [this] { ClickButton(); });
  // The callback is used only for a completed task; for one still to do it is dropped and never
  // runs.
  if (isComplete) PlayCompleteAnim(delayDuration, std::move(completeAnimComplete));
}

void UIElement_NavigationItem::UpdateElement() {
  _view = _bean->View();
  ivIcon->SetSprite(_view.icon ? _view.icon : arrestIcon);
  tvTitle->SetText(_view.title);
  btButton->node().SetActive(!_isComplete);
  tvButton->SetText(Translation(_view.buttonKey));
  ShowCost(*consumerStar, *tvConsumerStar, _view.starCost);
  ShowCost(*consumerLightning, *tvConsumerLightning, _view.lightningCost);
  time->SetActive(_view.time.has_value());
  if (_view.time) tvTime->SetText(ClockText(*_view.time));
  // Only the page scheme goes on to play the video.
  adIcon->SetActive(_view.countsDown &&
                    RemoteConfigManager::Instance()->NavigationScheme == HubScheme::kPage);
}

// Under any other scheme no event is sent, yet the guide still pops.
void UIElement_NavigationItem::ClickButton() {
  const Args request{_view.tabIndex, _view.data};
  const int scheme = RemoteConfigManager::Instance()->NavigationScheme;
  if (scheme == HubScheme::kTab) EventHelper::Instance()->SendCaseHomeChangeTab(request);
  if (scheme == HubScheme::kPage) EventHelper::Instance()->SendCaseHomeChangePage(request);
  UIPanelManager::Instance()->Pop();
}

// With no delay the steps take 0.7 + 0.84 + 0.4 + 0.4 = 2.34 seconds. The line is hidden through
// its alpha rather than deactivated, so that it still takes up room that the last step can shrink
// away. `then` comes last because the list destroys this item in it.
void UIElement_NavigationItem::PlayCompleteAnim(float delay, Action then) {
  Sequence(this)
      .Wait(delay + kPause)
      .Call([this] { ivComplete->SetActive(true); })
      .Append(Scale(*ivComplete, kTick).From(0).To(1).Eased(Ease::OutBounce))
      .Append(MoveX(node(), kSlide).By(-node().size().x).Eased(Ease::Linear))
      .Call([this] { GetOrAddComponent<CanvasGroup>().SetAlpha(0); })
      .Append(Resize(node(), kCollapse).To(0))
      .Then(std::move(then));
}
