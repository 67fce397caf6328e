#pragma once

#include <string>

#include "core/Singletons.h"

/// A short message that rises, stays a second and destroys itself.
class Toast final : public BaseBehaviour {
 public:
  Ref<Label> tvText;

  void Show(std::string text);

  FIELDS(BaseBehaviour, tvText)
};

/// Shows toasts, any number at once.
class ToastManager final : public BaseManager<ToastManager> {
 public:
  /// `text` is already translated.
  void ShowToast(std::string text);
  void SetToastContent(Ref<Node> content) { _toastContent = std::move(content); }

 private:
  Ref<Node> _toastContent;
};
