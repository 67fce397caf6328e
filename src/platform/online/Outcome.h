#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/base/EnumNames.h"

enum class RequestStatus { Succeeded, Cancelled, Failed };
ENUM_NAMES(RequestStatus, Succeeded, Cancelled, Failed)

/// How a request to an outside service ended.
struct Outcome {
  RequestStatus status = RequestStatus::Succeeded;
  std::string error;

  static Outcome Failure(std::string error) { return {RequestStatus::Failed, std::move(error)}; }
  bool ok() const { return status == RequestStatus::Succeeded; }
};

/// Hears, once and on any thread, how a request ended and what it brought.
template <class... Values>
using Reply = std::function<void(Outcome, Values...)>;
