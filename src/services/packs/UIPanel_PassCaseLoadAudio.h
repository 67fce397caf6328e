#pragma once

#include <string>

#include "core/ui/BaseUIPanel.h"

/// Covers the screen until a download ends, and shows the network error first when it failed.
/// Its argument is `true` to follow the voice bundle being loaded, or the name of the pack to follow.
class UIPanel_PassCaseLoadAudio final : public BaseUIPanel {
 public:
  void SetArguments(const Args& arguments) override;
  void Init() override {}

 private:
  Routine WaitForVoice();
  Routine WaitForPack(std::string pack);
  Routine Finish(bool succeeded);

  Ref<Label> statusText;
  Ref<Node> busySign;
  Ref<Node> errorSign;

  FIELDS(BaseUIPanel, statusText, busySign, errorSign)
};
