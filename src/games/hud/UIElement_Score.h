/*
 * Keeps the score as a number beside its label, so reading it never involves the displayed text.
 */
#pragma once

#include "core/Singletons.h"
#include "games/GameInterfaces.h"
#include "platform/Engine.h"

/// The score counter.
class UIElement_Score final : public BaseBehaviour, public IGameScore {
 public:
  Ref<Label> tvScore;

  void AddScore(int points) override;
  int GetScore() const override { return score; }

 private:
  int score = 0;

  FIELDS(BaseBehaviour, tvScore)
};
