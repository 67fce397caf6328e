/*
 * Makes a new toast under the content node for each message, so they do not wait for one another.
 * `SetToastContent` has to come before the first `ShowToast`.
 */
#include "core/ui/ToastManager.h"

#include "core/GlobalConstant.h"
#include "core/ResManager.h"

REGISTER_TYPE(Toast);

namespace {

constexpr float kSlide = 0.25f;
constexpr float kHold = 1;
constexpr float kRise = 60;

}  // namespace

void Toast::Show(std::string text) {
  tvText->SetText(std::move(text));
  auto& group = GetOrAddComponent<CanvasGroup>();
  // Lasts 0.25 + 1 + 0.25 = 1.5 seconds, and the last step removes the node.
  Sequence(this)
      .Append(MoveY(node(), kSlide).From(-kRise))
      .Join(Fade(group, kSlide).From(0))
      .Wait(kHold)
      .Append(MoveY(node(), kSlide).To(kRise))
      .Join(Fade(group, kSlide).To(0))
      .Then([this] { node().Destroy(); });
}

void ToastManager::ShowToast(std::string text) {
  ResManager::Instantiate<Toast>(GlobalConstant::TOAST, *_toastContent).Show(std::move(text));
}
