#pragma once

#include <string>

#include "core/Singletons.h"
#include "platform/online/Analytics.h"

/// The one way to the three analytics services, and the events that several screens raise.
class BuriedPointHelper final : public Singleton<BuriedPointHelper> {
 public:
  /// What a step through a case was.
  enum StepType {
    kTitleAnimation = 0,
    kDialogueBehavior = 1,
    kEnterLostLevel = 2,
    kStartAnalysis = 3,
    kCheckClue = 4,
    kViewClue = 5,
    kQuestionSuspect = 6,
    kArrestSuspect = 7,
    kTutorial = 8,
    kLevelResult = 9
  };

  /// Starts the services.
  void Init();
  /// Sends an event, with the install attribution added to its parameters.
  void TrackEvent(const std::string& key, EventParameters args = {});

  void AllPage(const std::string& position);
  void AllButtonClick(const std::string& position);
  /// Records and reports the first pass of a level.
  void PassLevel(const std::string& id);
  void UseStar(int caseIndex, int useStarIndex);
  /// Reports the next of a case's steps, which are numbered from 0. `type` is a `StepType`.
  void CaseSteps(int caseName, int type, const std::string& id);
  /// Books an advertisement's revenue, in micro-units, and reports the marks it passes.
  void RemindPlus(int adRevenue, const std::string& adType);

 private:
  void ReportEarlyRevenue(int adRevenue);
  void ReportDayRevenue(int dayTotal);
};

/// Has each click of a button reported under `position`, and then runs `action`.
void OnReportedClick(Owner owner, Button& button, std::string position, Action action);
