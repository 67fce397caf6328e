/*
 * Raises std::logic_error for Ref, naming the pointer type that was followed.
 */
#include "platform/base/Ref.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

void ThrowAbsentRef(const std::type_info& pointerType) {
  throw std::logic_error("followed an absent reference (" + TypeName(pointerType) + ")");
}
