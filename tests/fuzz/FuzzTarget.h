#pragma once

#include <memory>
#include <string_view>
#include <vector>

/// A reader of outside input, fed whatever bytes a fuzzer makes up, many thousands of times in one process.
/// It must neither crash nor hang nor let an exception out; the sanitizers catch what goes wrong inside.
/// What the reader needs of the app is made once, with the target, and goes with it: nothing runs after, and
/// nothing of one input is left for the next.
class FuzzTarget {
 public:
  virtual ~FuzzTarget() = default;
  virtual void Feed(std::string_view bytes) = 0;
};

struct FuzzTargetKind {
  const char* name;
  std::unique_ptr<FuzzTarget> (*make)();
};

/// Every kind of target that is linked in.
std::vector<FuzzTargetKind>& FuzzTargets();

/// Registers a target class under a name: `FUZZ_TARGET(RichText, RichTextReader)`.
#define FUZZ_TARGET(NAME, CLASS)                                                                \
  [[maybe_unused]] static const bool kRegistered##NAME =                                        \
      (FuzzTargets().push_back(                                                                 \
           {#NAME, []() -> std::unique_ptr<FuzzTarget> { return std::make_unique<CLASS>(); }}), \
       true)
