#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

/// One line of text that the player edits after tapping it. Its node needs a graphic that takes touches, and
/// its `textLabel` should have `rich` and `wrap` off.
class InputField final : public Component, public ClickHandler {
 public:
  /// The most characters that the player can type; 0 for any number.
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  bool editing() const { return _editing; }
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;
  void OnHide() override { EndEditing(); }

 private:
  void Insert(const std::string& typed);
  void PressKey(const std::string& key);
  void Edit(const std::u32string& characters, std::size_t caret);
  void Refresh();
  void PlaceCaret();

  std::string _text;
  Ref<Label> _textLabel;
  /// Shown while the field is empty.
  OptionalRef<Node> _placeholder;

  bool _editing = false;
  /// What an input method is putting together at the caret; not yet part of the text.
  std::string _composition;
  /// The number of characters before the caret.
  std::size_t _caret = 0;
  Ref<Image> _caretMark;
  float _blinkSeconds = 0;

  FIELDS(Component, _text, _textLabel, _placeholder, characterLimit)
};
