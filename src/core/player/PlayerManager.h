#pragma once

#include "core/Singletons.h"

/// The player's balances. Its operations announce and save each change; writing a field does neither.
/// A `Use…` refuses, changing nothing, when the balance is short.
class PlayerManager final : public BaseManager<PlayerManager> {
 public:
  /// Multiplies the time that a clue's analysis takes.
  static constexpr float analyseBit = 0.8f;
  /// How much faster lightning comes back while the game runs than while it does not.
  static constexpr float strengthBit = 1.6f;

  void InitManager() override;

  void AddDiamond(int value);
  bool UseDiamond(int value);

  bool CheckLightning(int value) const { return lightning >= value; }
  /// With `lightningChangeUpdate` the moment at which the lightning is full comes nearer too.
  void AddLightning(int value, bool lightningChangeUpdate);
  bool UseLightning(int value);
  void SetLightning(int value);

  bool UseLight(int value);

  /// Resumes the download of the voice packs of a language that the player chose.
  void UpdateLanguageAssetBundle();

  int diamond = 0;
  int lightning = 0;
  /// Light bulbs, which pay for hints.
  int light = 0;
  Signal<int> onDiamondValueChanged;
  Signal<int> onLightningValueChanged;
  Signal<int> onLightValueChanged;
};
