#pragma once

#include <memory>
#include <string>

#include "platform/base/Signal.h"
#include "platform/device/Package.h"
#include "platform/scene/Routine.h"

namespace Sablecrest {

/// A finished read of a file of the package.
struct WebRequest {
  std::string uri;
  Package::Result result;

  bool succeeded() const { return result.outcome == ReadOutcome::Success; }
};

/// A read under way on a worker. It ends on the main thread.
class WebRequestOperation final : public Object {
 public:
  explicit WebRequestOperation(std::string uri);

  bool isDone() const { return request.result.outcome != ReadOutcome::InProgress; }

  WebRequest request;
  Signal<> completed;
};

/// Waits for a read, either in a routine or with a continuation.
class WebRequestAwaiter final : public Object, public Wait {
 public:
  explicit WebRequestAwaiter(WebRequestOperation& operation);

  WebRequestAwaiter& GetAwaiter() { return *this; }
  bool IsCompleted() const { return asyncOp->isDone(); }
  /// Replaces the continuation before it.
  void OnCompleted(Action action) { continuation = std::move(action); }
  void GetResult() const {}

  bool IsOver(RoutinePhase phase) override { return phase == RoutinePhase::AfterUpdate && IsCompleted(); }

 private:
  Ref<WebRequestOperation> asyncOp;
  Action continuation;
};

}  // namespace Sablecrest
