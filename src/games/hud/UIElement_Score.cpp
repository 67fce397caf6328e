/*
 * Adds points to a running total and shows the new total at once.
 */
#include "games/hud/UIElement_Score.h"

REGISTER_TYPE(UIElement_Score);

void UIElement_Score::AddScore(int points) {
  score += points;
  tvScore->SetText(std::to_string(score));
}
