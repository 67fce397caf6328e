// The entry points of one target's fuzzer: the target named by LAMPLIGHT_FUZZ_TARGET, made once and fed every
// input in turn.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzTarget.h"

namespace {

std::unique_ptr<FuzzTarget> target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const FuzzTargetKind& kind : FuzzTargets()) {
    if (std::strcmp(kind.name, LAMPLIGHT_FUZZ_TARGET) == 0) target = kind.make();
  }
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", LAMPLIGHT_FUZZ_TARGET);
    std::exit(2);
  }
  // Whatever the target runs stops before the process ends.
  std::atexit([] { target.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
