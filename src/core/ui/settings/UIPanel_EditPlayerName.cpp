/*
 * The name is cleaned and checked while it is typed. Review filters the field, lets CheckName
 * judge the result and shows or hides the tip. ClickOk goes through the same Review and stores the
 * name only when it is Normal; otherwise the tip shakes.
 */
#include "core/ui/settings/UIPanel_EditPlayerName.h"

#include "core/PrefsKeys.h"
#include "core/analytics/BuriedPointHelper.h"
#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"

REGISTER_TYPE(UIPanel_EditPlayerName);

namespace {

using TextStatus = UIPanel_EditPlayerName::TextStatus;

constexpr const char* kToken = "PlayerName";
constexpr int kLongestName = 10;

// Accepts U+4E00 to U+9FA5, ASCII letters and digits; spaces, punctuation and accented letters are
// dropped.
bool IsNameCharacter(char32_t c) {
  return (c >= U'\u4e00' && c <= U'\u9fa5') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

// Works on whole characters, not bytes, so "Li 小明!" becomes "Li小明".
std::string Filter(const std::string& text) {
  std::u32string characters = Strings::Decode(text);
  std::erase_if(characters, [](char32_t c) { return !IsNameCharacter(c); });
  return Strings::Encode(characters);
}

// A name that is too long gets the general tip.
const char* TipKey(TextStatus status) {
  if (status == TextStatus::Empty) return "ui/edit_player_name/empty";
  return status == TextStatus::Sensitive ? "ui/edit_player_name/sensitive" : "ui/edit_player_name/tip";
}

}  // namespace

void UIPanel_EditPlayerName::Init() {
  Enter();
  // Filled in before onValueChanged is connected, so that opening the dialog shows no tip and
  // needs no word tree yet.
  inputPlayerName->SetText(app().localization().Token(kToken));
  OnReportedClick(this, *btClose, "修改玩家名字页面点击关闭", [this] { Leave(); });
  btOk->onClick.Connect(this, [this] { ClickOk(); });
  inputPlayerName->onValueChanged.Connect(this, [this](const std::string&) { Review(); });
  btClose->node().SetActive(showClose);
  tipContent->SetActive(false);

  sensitiveWordMap = WordTree(sensitiveWords->text);
  Log::Info(fmt::format("已建立敏感词DFA树, 根节点 {} 个", sensitiveWordMap.rootCount()));
}

TextStatus UIPanel_EditPlayerName::Review() {
  // Filtering a filtered name changes nothing, so if SetText signals a change, the nested Review
  // does not set the text again.
  const std::string name = Filter(inputPlayerName->text());
  // Writing back what is already there would move the caret.
  if (name != inputPlayerName->text()) inputPlayerName->SetText(name);
  const TextStatus status = CheckName(name);
  tipContent->SetActive(status != TextStatus::Normal);
  if (status != TextStatus::Normal) tvTip->SetKey(TipKey(status));
  return status;
}

TextStatus UIPanel_EditPlayerName::CheckName(const std::string& name) const {
  if (name.empty()) return TextStatus::Empty;
  // The characters that pass the filter take one UTF-16 unit each, so ten Chinese characters are
  // accepted and eleven are not.
  if (Strings::Utf16Length(name) > kLongestName) return TextStatus::ExceededLength;
  return sensitiveWordMap.Finds(name) ? TextStatus::Sensitive : TextStatus::Normal;
}

void UIPanel_EditPlayerName::ClickOk() {
  // The name filled in by Init has not been reviewed if nothing was typed, so it is checked here.
  if (Review() != TextStatus::Normal) return ShakeTip();
  BuriedPointHelper::Instance()->AllButtonClick("修改玩家名字页面点击确定");
  // Review has written the filtered name back, so the field can be stored as it is.
  app().localization().SetToken(kToken, inputPlayerName->text());
  app().store().SetString(PrefsKeys::PlayerName, inputPlayerName->text());
  app().store().Save();
  Leave();
}

void UIPanel_EditPlayerName::ShakeTip() {
  constexpr float kReach = 15;
  constexpr float kSwing = 0.1f;
  _shake.Kill();
  // Goes to -15, 15 and 0 in 0.1, 0.2 and 0.1. The middle swing covers twice the way in twice the
  // time, and the last one brings the tip back to 0 even if an earlier shake was cut off.
  _shake = Sequence(this)
               .Append(MoveX(*tipContent, kSwing).To(-kReach))
               .Append(MoveX(*tipContent, 2 * kSwing).To(kReach))
               .Append(MoveX(*tipContent, kSwing).To(0))
               .Eased(Ease::OutSine);
}
