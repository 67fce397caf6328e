#pragma once

#include <string_view>
#include <vector>

/// A reader of outside input, fed whatever bytes a fuzzer makes up. It must neither crash nor let an
/// exception out; the sanitizers catch what goes wrong inside.
struct FuzzTarget {
  const char* name;
  void (*feed)(std::string_view bytes);
};

/// Every target of this executable.
std::vector<FuzzTarget>& FuzzTargets();

/// Registers a target under its name: `FUZZ_TARGET(RichText) { ... bytes ... }`.
#define FUZZ_TARGET(NAME)                                    \
  void Fuzz##NAME(std::string_view bytes);                   \
  [[maybe_unused]] static const bool kRegistered##NAME =     \
      (FuzzTargets().push_back({#NAME, &Fuzz##NAME}), true); \
  void Fuzz##NAME(std::string_view bytes)
