#pragma once

#include <string_view>

#include "cases/content/Person.h"
#include "platform/ui/Image.h"

/// A portrait, with an expression laid over its face.
class PersonImage final : public Component {
 public:
  Ref<Image> image;
  Ref<Image> ivExpression;

  /// An empty or unknown expression leaves the face as it is drawn.
  void SetPersonAndExpression(const Ref<Person>& person, std::string_view expression);

  FIELDS(Component, image, ivExpression)
};
