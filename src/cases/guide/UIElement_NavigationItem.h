#pragma once

#include <memory>

#include "cases/guide/CaseNavigationBeans.h"
#include "core/ui/BaseUIElement.h"

/// One line of the guide: a task with the button that leads to it or, just done, being ticked off.
class UIElement_NavigationItem final : public BaseUIElement {
 public:
  Ref<Image> ivIcon;
  Ref<Label> tvTitle, tvButton, tvConsumerStar, tvConsumerLightning, tvTime;
  Ref<Button> btButton;
  Ref<Node> adIcon, consumerStar, consumerLightning, time, ivComplete;
  Ref<Sprite> arrestIcon;

  /// A completed task is ticked off after `delayDuration`, and `completeAnimComplete` runs when it has gone.
  void Init(std::unique_ptr<BaseCaseNavigationBean> bean, bool isComplete, float delayDuration,
            Action completeAnimComplete);
  void UpdateElement() override;

  const BaseCaseNavigationBean& baseCaseNavigationBean() const { return *_bean; }
  const TaskView& view() const { return _view; }
  bool isComplete() const { return _isComplete; }

 protected:
  void OnUpdate(float) override {
    if (_view.countsDown) UpdateElement();
  }

 private:
  void ClickButton();
  void PlayCompleteAnim(float delay, Action then);

  std::unique_ptr<BaseCaseNavigationBean> _bean;
  TaskView _view;
  bool _isComplete = false;

  FIELDS(BaseUIElement, ivIcon, tvTitle, tvButton, tvConsumerStar, tvConsumerLightning, tvTime, btButton,
         adIcon, consumerStar, consumerLightning, time, ivComplete, arrestIcon)
};
