#!/bin/bash
# Installs what is missing, checks the format, and runs the tests: as released, then under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

# Under the rig everything happens on one thread, apart from the host's workers and the network.
readonly threaded_tests=host_tests
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp:print_suppressions=0"

run_tests() {
  local preset=$1 fixed_addresses=()
  shift
  # g++ 12's sanitizers can't start under the wide address randomisation of newer kernels.
  if setarch -R true 2>/dev/null; then fixed_addresses=(setarch -R); fi
  "${fixed_addresses[@]}" ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

# Every source that the release build compiles.
compiled_sources() {
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/release/compile_commands.json | sort -u
}

# What clang-tidy reads, as the whole tree takes it several minutes: the sources changed since this branch left
# main, with those that include a changed header; on main itself, what its last commit brought. A change to
# .clang-tidy, or LAMPLIGHT_TIDY=all, has it read every source.
tidy_sources() {
  local base path
  if [ "${LAMPLIGHT_TIDY:-}" = all ] || ! base=$(git merge-base HEAD main 2>/dev/null); then
    compiled_sources
    return
  fi
  if [ "$base" = "$(git rev-parse HEAD)" ]; then
    git rev-parse -q --verify HEAD^ >/dev/null || { compiled_sources; return; }
    base=HEAD^
  fi
  if ! git diff --quiet "$base" -- .clang-tidy; then
    compiled_sources
    return
  fi
  git diff --name-only --diff-filter=d "$base" -- src bake tests bench | while read -r path; do
    case $path in
      *.cpp) echo "$PWD/$path" ;;
      *.h) { grep -rlE --include='*.cpp' "#include \"(.*/)?$(basename "$path" .h)\.h\"" src bake tests bench ||
        true; } | sed "s|^|$PWD/|" ;;
    esac
  done | sort -u | comm -12 - <(compiled_sources)
}

install_packages test
unpack_packages

step "Checking the format"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
  xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

step "Checking the code with clang-tidy"
cmake --preset release --log-level=WARNING >/dev/null
# It counts the warnings that it hides in the libraries' headers: those counts are left out.
tidy_sources | xargs -r -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet \
  2> >(grep -v '^[0-9]* warnings\{0,1\} generated\.$' >&2)

build release all
run_tests release

build asan all
run_tests asan

step "Trying each fuzzer"
tests/fuzz/run.sh --committed 5

build tsan "$threaded_tests"
run_tests tsan --label-regex "$threaded_tests"

step "All tests passed"
