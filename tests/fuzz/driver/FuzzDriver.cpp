// The executable of one fuzz target: it feeds the target each file named on its command line, or standard
// input when none is, which is how the fuzzer hands it an input.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/FuzzTarget.h"

int main(int argc, char** argv) {
  const FuzzTarget* target = nullptr;
  for (const FuzzTarget& each : FuzzTargets()) {
    if (std::strcmp(each.name, LAMPLIGHT_FUZZ_TARGET) == 0) target = &each;
  }
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", LAMPLIGHT_FUZZ_TARGET);
    return 2;
  }
  if (argc < 2) {
    std::ostringstream bytes;
    bytes << std::cin.rdbuf();
    target->feed(bytes.str());
  }
  for (int i = 1; i < argc; ++i) {
    std::ostringstream bytes;
    bytes << std::ifstream(argv[i], std::ios::binary).rdbuf();
    target->feed(bytes.str());
  }
  return 0;
}
