/*
 * Keeps the registry in a function-local static, so registrations during static initialization
 * find it built.
 */
#include "fuzz/FuzzTarget.h"

std::vector<FuzzTargetKind>& FuzzTargets() {
  static std::vector<FuzzTargetKind> kinds;
  return kinds;
}
