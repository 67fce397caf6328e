#pragma once

#include <vector>

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"

/// The cipher lock: a code is shown as symbols, and a legend tells which digit to type for each.
class CrackPasswordGameManager final : public BaseMiniGameManager<CrackPasswordConfig> {
 public:
  /// Each child of these two holds an image in its first child.
  Ref<Node> generateBox;
  Ref<Node> passwordTableBox;
  /// Each child holds a label.
  Ref<Node> inputBox;
  Ref<Node> passwordKeys;
  Ref<Template> passwordKey;
  std::vector<Ref<Sprite>> spriteList;
  Ref<Label> tvSchedule;

  /// The digit that the lock waits for; 0 once it is open.
  int nextDigit() const { return _typed < std::ssize(_password) ? _password[_typed] : 0; }

 private:
  Routine OnInit() override;
  void GeneratePasswordTable();
  void GeneratePassword();
  void GeneratePasswordKeys();
  void DownPasswordKey(int digit);
  void ShowSchedule(int cracked);

  /// Entry i stands for the digit i + 1.
  std::vector<Ref<Sprite>> _passwordTable;
  std::vector<int> _password;
  /// How many of its digits have been typed.
  int _typed = 0;
  /// The number of the current code, from 1.
  int _schedule = 1;

  FIELDS(BaseMiniGameManager, generateBox, passwordKeys, passwordKey, inputBox, spriteList, passwordTableBox,
         tvSchedule)
};
