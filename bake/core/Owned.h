#pragma once

#include <memory>

namespace bake {

/// Takes over a C library's object, to be released with the library's own function.
template <typename T, typename Release>
std::unique_ptr<T, Release> Owned(T* object, Release release) {
  return {object, release};
}

}  // namespace bake
