#pragma once

#include "core/Singletons.h"

/// Takes the place of the hub's pages when the player asks for a case after the last one.
class LostCase final : public BaseBehaviour {
 public:
  Ref<Button> btReturn, btEmail;
  /// The parts of the hub that make way for it.
  std::vector<Ref<CanvasGroup>> hideList;

 protected:
  void OnStart() override;

 private:
  void ClickReturn();
  void ClickEmail();

  FIELDS(BaseBehaviour, btReturn, btEmail, hideList)
};
