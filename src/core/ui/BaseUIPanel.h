#pragma once

#include "core/Args.h"
#include "core/Singletons.h"
#include "core/ui/UIPanelConfig.h"

/// Base of every screen and dialog on the panel stack. An override of a hook calls the base first.
class BaseUIPanel : public BaseBehaviour {
 public:
  /// Set by the stack, before `SetArguments`.
  Ref<UIPanelConfig> config;

  virtual void SetArguments(const Args& /*arguments*/) {}
  /// The last step of `OnPush`.
  virtual void Init() = 0;
  virtual void OnPush();
  /// Another panel has been opened above it.
  virtual void OnPushNext();
  /// The panel above it has been closed.
  virtual void OnPopNext();
  virtual void OnPop();

  /// Whether another panel lies above it on the stack. It takes no touches meanwhile, even when that one was
  /// opened while this was still being set up.
  bool covered() const { return _covered; }

 private:
  Ref<CanvasGroup> _canvasGroup;
  bool _covered = false;
};
