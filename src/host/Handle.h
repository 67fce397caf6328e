#pragma once

#include <memory>

template <auto Release>
struct ReleaseWith {
  void operator()(auto* resource) const { Release(resource); }
};

/// Owns something of a C library, and gives it back with that library's function.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;
