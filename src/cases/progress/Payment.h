#pragma once

#include <functional>

#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

/// A price being paid on screen: icons leave the top bar, each with its share, and land on what is bought.
/// No touch gets through until it is over.
struct Payment {
  const char* iconTemplate;
  const char* tipTemplate;
  int iconCount;
  Ref<Node> source;
  Ref<Node> target;
  int amount;
  /// Takes one icon's share from the player.
  std::function<void(int)> spend;
  bool fadeTarget;
  /// May be absent.
  Action onComplete;

  void Play(Owner owner) const;
};
