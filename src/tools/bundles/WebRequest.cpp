/*
 * Hands a package read to a worker and brings the result back to the main thread, where the
 * operation stores it and signals the awaiter.
 */
#include "tools/bundles/WebRequest.h"

#include "platform/device/Workers.h"
#include "platform/scene/App.h"
#include "platform/scene/Scheduler.h"

namespace Sablecrest {

WebRequestOperation::WebRequestOperation(std::string uri) : request{std::move(uri), {}} {
  auto finish = OnMainThread(this, [this](const std::shared_ptr<Package::Result>& result) {
    // Stored before the signal, so a continuation already finds the operation done.
    request.result = std::move(*result);
    completed.Emit();
  });
  // The worker reads its own copy of the address and leaves `request` to the main thread.
  app().device().workers->Run([package = app().device().package, url = request.uri, finish] {
    finish(std::make_shared<Package::Result>(package->Read(url)));
  });
}

WebRequestAwaiter::WebRequestAwaiter(WebRequestOperation& operation) : asyncOp(&operation) {
  operation.completed.Connect(this, [this] { Invoke(continuation); });
}

}  // namespace Sablecrest
