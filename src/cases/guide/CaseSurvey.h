#pragma once

#include <memory>
#include <vector>

#include "cases/guide/CaseNavigationBeans.h"

/// How the open case stands, as the guide tells it.
namespace CaseSurvey {

struct Entry {
  std::unique_ptr<BaseCaseNavigationBean> bean;
  bool toDo = false;
};

/// Every task that the player could know of, in the guide's order.
std::vector<Entry> Tasks(const CaseConfig& config);
/// The share of the case's steps that are done. The last is never counted: a solved case has its stamp.
float Progress(const CaseConfig& config);
/// Who is shown behind bars on the stamp.
Ref<Person> Convict();

}  // namespace CaseSurvey
