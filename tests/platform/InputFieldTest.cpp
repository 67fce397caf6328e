/*
 * Drives a text field through simulated taps, typing and keys. The fixture builds it from a
 * bundled template and records the text at each change, so an edit that alters nothing must leave
 * no entry.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/ui/InputField.h"
#include "rig/Rig.h"

namespace {

class InputFieldTest : public testing::Test {
 protected:
  InputFieldTest() {
    rig.Launch();
    field = &app().assets().Load<Template>("Name")->Instantiate<InputField>(rig.root());
    field->onValueChanged.Connect(field, [this](const std::string& text) { changes.push_back(text); });
  }

  Rig rig{{.firstScene = "", .bundle = {{"Name.json", R"({"size": [400, 80],
      "components": [{"type": "Image"}, {"type": "InputField", "characterLimit": 5}],
      "children": [{"name": "placeholder"},
                   {"name": "textLabel", "size": [400, 80], "components": [{"type": "Label", "rich": false}]}]})"}}}};
  Ref<InputField> field;
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretUpToItsLimit) {
  EXPECT_TRUE(rig.Find("placeholder"));
  rig.Tap("Name");
  rig.Type("林\n探长");
  EXPECT_FALSE(rig.Find("placeholder"));
  // The line break was dropped, so the caret stands after three characters. Left and Backspace
  // remove the middle one, Home makes the next Backspace idle, and Right puts the caret at 1. Of
  // "abcdef" only three letters then fit the limit of 5.
  for (const char* key : {"Left", "Backspace", "Home", "Backspace", "Right"}) rig.Key(key);
  rig.Type("abcdef");
  rig.Type("g");
  for (const char* key : {"Delete", "Delete"}) rig.Key(key);
  EXPECT_THAT(changes, testing::ElementsAre("林探长", "林长", "林abc长", "林abc"));
}

TEST_F(InputFieldTest, ACompositionShowsButIsNoPartOfTheTextUntilCommitted) {
  field->SetText("小");
  rig.Tap("Name");
  rig.Send({.kind = InputEvent::Kind::Composition, .text = "lin tan"});
  // While a composition is open, this key must not delete the committed text.
  rig.Key("Backspace");
  EXPECT_EQ(rig.Text("textLabel"), "小lin tan");
  EXPECT_EQ(field->text(), "小");
  rig.Type("林");
  EXPECT_EQ(rig.Text("textLabel"), "小林");
}

TEST_F(InputFieldTest, GivesTheKeyboardBack) {
  const Action ways[] = {[&] { rig.Key("Return"); }, [&] { rig.Tap(Vec2(0, 400)); },
                         [&] { field->node().Destroy(); }};
  // Destroying the field has to come last, since the other rounds tap it again.
  for (const Action& leave : ways) {
    rig.Tap("Name");
    EXPECT_TRUE(rig.screen().textInput);
    leave();
    rig.Frame();
    EXPECT_FALSE(rig.screen().textInput);
  }
}

}  // namespace
