/*
 * The skip action is not called here but handed to Leave.
 */
#include "core/ui/dialogs/UIPanel_PassPlotTip.h"

#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_PassPlotTip);

void UIPanel_PassPlotTip::SetArguments(const Args& arguments) {
  // Without an Action as the first argument `_skip` stays empty, and Leave is given that.
  if (!arguments.empty() && arguments[0].Is<Action>()) _skip = arguments[0].Get<Action>();
}

void UIPanel_PassPlotTip::Init() {
  Enter();
  OnReportedClick(this, *notSkinBtn, "跳过剧情页面点击不跳过", [this] { Leave(); });
  skinBtn->onClick.Connect(this, [this] { Leave({}, _skip); });
}
