#pragma once

#include <string>

#include "core/ui/DialogPanel.h"
#include "core/ui/settings/WordTree.h"
#include "platform/ui/InputField.h"

/// Edits the name that the story calls the player by. Its argument says whether it has a close button.
class UIPanel_EditPlayerName final : public DialogPanel {
 public:
  enum class TextStatus { Normal, Empty, ExceededLength, NonRegex, Sensitive };

  Ref<Button> btClose;
  Ref<Button> btOk;
  Ref<InputField> inputPlayerName;
  Ref<Node> tipContent;
  Ref<Label> tvTip;
  Ref<TextAsset> sensitiveWords;

  void SetArguments(const Args& arguments) override { showClose = arguments.at(0).Get<bool>(); }
  void Init() override;

 private:
  /// Filters what has been typed, and shows the tip for it.
  TextStatus Review();
  TextStatus CheckName(const std::string& name) const;
  void ClickOk();
  void ShakeTip();

  bool showClose = false;
  WordTree sensitiveWordMap;
  Sequence _shake;

  FIELDS(DialogPanel, btClose, btOk, inputPlayerName, tipContent, tvTip, sensitiveWords)
};
