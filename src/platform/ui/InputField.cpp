/*
 * Edits a line of text that a label displays, with the input method's composition kept apart from
 * the text. OnUpdate reads the frame's keyboard events and passes them through Insert or PressKey
 * to Edit, which stores the result and has Refresh rebuild the label. The caret counts decoded
 * characters, not bytes, and must stay within the text, since inserting past its end throws.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/scene/App.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Input.h"

REGISTER_TYPE(InputField);

namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkPeriod = 1;

}  // namespace

void InputField::OnCreate() {
  _caretMark = &_textLabel->node().AddChild("Caret").AddComponent<Image>();
  _caretMark->SetSolid(true);
  _caretMark->raycastTarget = false;
  Refresh();
}

void InputField::SetText(std::string text) {
  const std::u32string characters = Strings::Decode(text);
  Edit(characters, characters.size());
}

void InputField::BeginEditing() {
  _editing = true;
  _caret = Strings::Decode(_text).size();
  app().device().screen->SetTextInput(node().WorldBounds());
  Refresh();
}

void InputField::EndEditing() {
  // OnHide comes here whether or not the field is being edited, so a call when idle does nothing.
  if (!std::exchange(_editing, false)) return;
  _composition.clear();
  app().device().screen->SetTextInput(std::nullopt);
  if (_textLabel) Refresh();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!_editing) return BeginEditing();
  // While composing, the label shows more characters than `_text` has, so its cells would not
  // match caret positions.
  if (!_composition.empty()) return;
  const TextLayout& layout = _textLabel->Typeset();
  const float x = _textLabel->node().WorldToLocal(event.position).x;
  const std::size_t length = std::min(Strings::Decode(_text).size(), layout.pieces().size());
  // The caret passes each character whose middle lies left of the tap: middles at 10, 30 and 50
  // with a tap at 35 give 2.
  _caret = 0;
  while (_caret < length && layout.Cell(_caret).center().x < x) ++_caret;
  Refresh();
}

void InputField::OnUpdate(float seconds) {
  if (!_editing) return;
  const Input& input = app().input();
  for (const InputEvent& event : input.keyboard()) {
    if (event.kind == InputEvent::Kind::Text) {
      _composition.clear();
      Insert(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
      _composition = event.text;
      Refresh();
    } else if (_composition.empty()) {
      PressKey(event.text);
    }
  }
  if (input.pressed() && !node().WorldBounds().Contains(input.position())) EndEditing();
  _blinkSeconds = std::fmod(_blinkSeconds + seconds, kBlinkPeriod);
  PlaceCaret();
}

void InputField::Insert(const std::string& typed) {
  std::u32string added = Strings::Decode(typed);
  std::erase_if(added, [](char32_t code) { return code < U' ' || code == 0x7F; });
  std::u32string characters = Strings::Decode(_text);
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters, 2 more fit. SetText ignores the limit, so the text may
    // already exceed it; the count is then 0, not a negative number that would turn into a huge
    // one.
    added = added.substr(0, std::max(0, characterLimit - static_cast<int>(characters.size())));
  }
  Edit(characters.insert(_caret, added), _caret + added.size());
}

void InputField::PressKey(const std::string& key) {
  if (key == "Return" || key == "Keypad Enter" || key == "Escape") return EndEditing();

  std::u32string characters = Strings::Decode(_text);
  std::size_t caret = _caret;
  if (key == "Backspace" && caret > 0) characters.erase(--caret, 1);
  // With the caret at the end this erases nothing.
  if (key == "Delete") characters.erase(caret, 1);
  if (key == "Left" && caret > 0) --caret;
  if (key == "Right" && caret < characters.size()) ++caret;
  if (key == "Home") caret = 0;
  if (key == "End") caret = characters.size();
  Edit(characters, caret);
}

void InputField::Edit(const std::u32string& characters, std::size_t caret) {
  const std::string text = Strings::Encode(characters);
  const bool changed = text != _text;
  _text = text;
  _caret = caret;
  Refresh();
  // Listeners are told last, once text and label agree. They get the local copy, which stays as it
  // was even if they call SetText.
  if (changed) onValueChanged.Emit(text);
}

void InputField::Refresh() {
  _textLabel->SetText(Strings::Encode(Strings::Decode(_text).insert(_caret, Strings::Decode(_composition))));
  if (_placeholder) _placeholder->SetActive(_textLabel->text().empty());
  _blinkSeconds = 0;
  PlaceCaret();
}

void InputField::PlaceCaret() {
  if (!_caretMark) return;
  Node& mark = _caretMark->node();
  mark.SetActive(_editing && _blinkSeconds < kBlinkPeriod / 2);
  if (!mark.active()) return;
  // The caret stands behind the composition: 3 characters before it and 2 being composed give
  // position 5.
  const Rect line = _textLabel->Typeset().Caret(_caret + Strings::Decode(_composition).size());
  _caretMark->SetColor(_textLabel->color());
  mark.SetSizeDelta({kCaretWidth, line.size().y});
  mark.SetLocalPosition(line.center());
}
