/*
 * Sets portrait and expression together and hides the overlay when no expression sprite results,
 * so none lingers from the previous speaker.
 */
#include "cases/dialogue/PersonImage.h"

#include "platform/scene/Node.h"

REGISTER_TYPE(PersonImage);

void PersonImage::SetPersonAndExpression(const Ref<Person>& person, std::string_view expression) {
  image->SetSprite(person->GetPersonSprite());
  ivExpression->SetSprite(expression.empty() ? nullptr : person->GetExpressionSprite(expression));
  ivExpression->node().SetActive(static_cast<bool>(ivExpression->sprite()));
}
