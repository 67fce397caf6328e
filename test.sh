#!/bin/bash
# Installs what is missing, checks the format, and runs the tests: as released, then under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

# Under the rig everything happens on one thread, apart from the host's workers and the network.
readonly threaded_tests=host_tests
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

run_tests() {
  local preset=$1 fixed_addresses=()
  shift
  # g++ 12's sanitizers can't start under the wide address randomisation of newer kernels.
  if setarch -R true 2>/dev/null; then fixed_addresses=(setarch -R); fi
  "${fixed_addresses[@]}" ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

install_packages test

step "Checking the format"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
  xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

build release all
run_tests release

build asan all
run_tests asan

build tsan "$threaded_tests"
run_tests tsan --label-regex "$threaded_tests"

step "All tests passed"
