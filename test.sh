#!/bin/bash
# Installs what is missing, checks the format, and runs the tests: as released, then under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

# Under the rig everything happens on one thread, apart from the host's workers and the network.
readonly threaded_tests=host_tests

run_tests() {
  local preset=$1
  shift
  ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

install_packages test

step "Checking the format"
find src bake tests $([ -d bench ] && echo bench) -name '*.h' -o -name '*.cpp' |
  xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

build release all
run_tests release

build asan all
run_tests asan

build tsan "$threaded_tests"
run_tests tsan --label-regex "$threaded_tests"

step "All tests passed"
