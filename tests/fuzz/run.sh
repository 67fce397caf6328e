#!/bin/bash
# Fuzzes the readers of outside input: tests/fuzz/run.sh [SECONDS [TARGET...]], each target on its own core.
# Inputs that break a reader land in build/fuzz/findings/TARGET/default/crashes; once the fault is mended,
# keep such an input under tests/fuzz/fixtures/TARGET/, where game_tests reads it again.
set -euo pipefail
cd "$(dirname "$0")/../.."
source cmake/setup.sh

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(RichText Bundle PackIndex HouseAdDocuments Referrer StoredValues)

install_packages test
command -v afl-fuzz >/dev/null || "$( [ "$(id -u)" -eq 0 ] || echo sudo)" apt-get install -y -qq afl++
build release lamplight content
build fuzz "${targets[@]/#/fuzz_}"

# The fuzzer wants crashes to reach it directly and no frequency scaling to warn of.
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
  seeds=build/fuzz/seeds/$target
  rm -rf "$seeds" && mkdir -p "$seeds"
  cp tests/fuzz/seeds/"$target"/* "$seeds"/
  [ -d tests/fuzz/fixtures/"$target" ] && cp tests/fuzz/fixtures/"$target"/* "$seeds"/
  step "Fuzzing $target for $seconds s"
  afl-fuzz -i "$seeds" -o build/fuzz/findings/"$target" -V "$seconds" -m none -t 5000 \
    -- build/fuzz/fuzz_"$target" >build/fuzz/"$target".log 2>&1 &
done
wait
for target in "${targets[@]}"; do
  stats=build/fuzz/findings/$target/default/fuzzer_stats
  echo "$target: $(grep -E '^(execs_done|corpus_count|saved_crashes|saved_hangs)' "$stats" | tr -s ' ' | tr '\n' ' ')"
done
