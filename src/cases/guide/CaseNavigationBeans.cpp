/*
 * Turns each kind of guide task into a TaskView: the tab it leads to, its title, its button and
 * what it costs. The clue tasks start from ClueView and then choose button and price from the
 * clue's current state. Nothing is cached, so a view has to be fetched again once that state
 * changes.
 */
#include "cases/guide/CaseNavigationBeans.h"

#include "cases/hub/HubNavigation.h"
#include "core/GlobalConstant.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/scene/App.h"

namespace {

constexpr const char* kGo = "ui/case_navigation/button/go";

TaskView ClueView(int tabIndex, const Ref<ClueConfig>& clue, std::string_view titleKey) {
  return {.tabIndex = tabIndex,
          .data = clue,
          .icon = clue->GetTranslationImage(),
          .title = TranslationWith(titleKey, "{name}", Translation(clue->clueName))};
}

}  // namespace

TaskView CaseNavigationLevel::View() const {
  return {.tabIndex = HubTab::kCrimeScene,
          .data = levelConfig,
          .icon = levelConfig->GetTranslationImage(false),
          .title = TranslationWith("ui/case_navigation/title/level", "{name}",
                                   Translation(levelConfig->levelName)),
          .buttonKey = kGo,
          .lightningCost = GlobalConstant::LevelLightning};
}

// The header declares this specialization and its siblings, because the generic View has no body
// to instantiate.
template <>
TaskView CaseNavigationIdentifiableClue::View() const {
  TaskView view = ClueView(HubTab::kIdentify, clueConfig, "ui/case_navigation/title/identifiable");
  // Identifying comes first and costs stars; once the clue is unlocked, the check costs lightning
  // instead.
  if (clueConfig->IsUnlock()) {
    view.buttonKey = "ui/case_navigation/button/check";
    view.lightningCost = clueConfig->checkConsumerLightning;
  } else {
    view.buttonKey = "ui/case_navigation/button/identify";
    view.starCost = clueConfig->unlockConsumerStar;
  }
  return view;
}

template <>
TaskView CaseNavigationAnalyzableClue::View() const {
  TaskView view = ClueView(HubTab::kAnalyze, clueConfig, "ui/case_navigation/title/analyzable");
  // Three stages: without a completion time the analysis has not begun, and the full wait is shown
  // standing still; with time left it counts down; after that, looking at the result costs stars.
  if (!clueConfig->CompleteDateTime()) {
    view.buttonKey = "ui/case_navigation/button/analyze";
    view.time = std::chrono::seconds(clueConfig->WaitTime());
  } else if (const auto left = clueConfig->ShownTimeLeft()) {
    view.buttonKey = "ui/case_navigation/button/accelerate";
    // Fractions are cut off, so 90.9 seconds left show as 90.
    view.time = std::chrono::duration_cast<std::chrono::seconds>(*left);
    view.countsDown = true;
  } else {
    view.buttonKey = "ui/case_navigation/button/look";
    view.starCost = clueConfig->finishConsumerStar;
  }
  return view;
}

template <>
TaskView CaseNavigationSuspectsClue::View() const {
  TaskView view = ClueView(HubTab::kSuspects, clueConfig, "ui/case_navigation/title/suspects");
  view.buttonKey = kGo;
  view.starCost = clueConfig->chatConsumerStar;
  return view;
}

// Leaves data and icon empty, as no single clue stands for the arrest.
TaskView CaseNavigationArrest::View() const {
  return {.tabIndex = HubTab::kSuspects,
          .title = Translation("ui/case_navigation/title/arrest"),
          .buttonKey = kGo,
          .starCost = star};
}
