/*
 * Shows nine symbols as a legend and a code of five drawn from it, then checks each pressed key
 * against the code's next digit. Legend and code are replaced together after each solved code,
 * while the keys are made once and serve them all. The legend must be drawn first, because the
 * code takes its symbols from there.
 */
#include "games/mini/crack_password/CrackPasswordGameManager.h"

#include "core/Utils.h"

REGISTER_TYPE(CrackPasswordGameManager);

namespace {

constexpr int kDigits = 9;
constexpr int kPasswordLength = 5;

void ShowSymbol(Node& box, int slot, const Ref<Sprite>& symbol) {
  box.child(slot).child(0).GetComponent<Image>()->SetSprite(symbol);
}

void ShowText(Node& holder, std::string text) {
  holder.GetComponentInChildren<Label>()->SetText(std::move(text));
}

}  // namespace

Routine CrackPasswordGameManager::OnInit() {
  GeneratePasswordTable();
  GeneratePassword();
  GeneratePasswordKeys();
  ShowSchedule(0);
  StartGame();
  co_return;
}

void CrackPasswordGameManager::GeneratePasswordTable() {
  _passwordTable.clear();
  for (int row = 0; const int drawn : Utils::GetRandoms(kDigits, static_cast<int>(spriteList.size()))) {
    _passwordTable.push_back(spriteList[drawn]);
    ShowSymbol(*passwordTableBox, row++, spriteList[drawn]);
  }
}

void CrackPasswordGameManager::GeneratePassword() {
  _password.clear();
  _typed = 0;
  for (const Ref<Node>& slot : inputBox->children()) ShowText(*slot, "");
  for (int slot = 0; const int drawn : Utils::GetRandoms(kPasswordLength, kDigits)) {
    // A draw of 3 shows the legend's fourth symbol and is stored as the digit 4, since the keys
    // run from 1 to 9.
    _password.push_back(drawn + 1);
    ShowSymbol(*generateBox, slot++, _passwordTable.at(drawn));
  }
}

void CrackPasswordGameManager::GeneratePasswordKeys() {
  for (int digit = 1; digit <= kDigits; ++digit) {
    auto& key = passwordKey->Instantiate<Button>(*passwordKeys);
    ShowText(key.node(), std::to_string(digit));
    key.onClick.Connect(this, [this, digit] { DownPasswordKey(digit); });
  }
}

void CrackPasswordGameManager::DownPasswordKey(int digit) {
  Log::Info(fmt::format("key: {}  expected: {}", digit, nextDigit()));
  // A wrong key leaves the digits typed so far in place. After the last code nextDigit() stays 0,
  // which no key sends, so later presses end here.
  if (digit != nextDigit()) return Log::Info("错误");
  ShowText(inputBox->child(_typed++), std::to_string(digit));
  if (_typed < kPasswordLength) return;

  // Counted from 1, _schedule equals the number of codes cracked at this point: with a count of 3,
  // the third code shows 3/3 and ends the game.
  ShowSchedule(_schedule);
  if (_schedule >= miniGameConfig->count) {
    Log::Info("完成");
    OnComplete();
    OnGameComplete();
    return;
  }
  ++_schedule;
  GeneratePasswordTable();
  GeneratePassword();
  Log::Info("下一组");
}

void CrackPasswordGameManager::ShowSchedule(int cracked) {
  tvSchedule->SetText(fmt::format("{}/{}", cracked, miniGameConfig->count));
}
