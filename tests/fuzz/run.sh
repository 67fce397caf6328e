#!/bin/bash
# Fuzzes the readers of outside input, each target in its own process on its own core:
#   tests/fuzz/run.sh [SECONDS [TARGET...]]              a long run, over a corpus that grows from the
#                                                        committed seeds and fixtures and from the baked game
#   tests/fuzz/run.sh --committed [SECONDS [TARGET...]]  a few seconds over the committed corpus alone, one
#                                                        target after the other, to see that each still builds
#                                                        and reads its corpus
# FUZZ_CPUS names the cores to use, as taskset takes them ("8-14"); by default every core.
# A long run's corpus grows under build/fuzz/corpus/TARGET, and inputs that break a reader land in
# build/fuzz/findings/TARGET/. Once the fault is mended, keep such an input under tests/fuzz/fixtures/TARGET/,
# where game_tests reads it again.
set -euo pipefail
cd "$(dirname "$0")/../.."
source cmake/setup.sh

committed=false
if [ "${1:-}" = --committed ]; then
  committed=true
  shift
fi
seconds=${1:-$($committed && echo 5 || echo 1800)}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(RichText Bundle PackIndex HouseAds RemoteValues Referrer StoredValues)

# "8-14,2" as one core a line.
cores() {
  local range
  tr ',' '\n' <<<"$1" | while read -r range; do seq "${range%-*}" "${range#*-}"; done
}
mapfile -t cpus < <(cores "${FUZZ_CPUS:-0-$(($(nproc) - 1))}")

# The longest input of each target: enough for its real content, and short enough to read fast.
max_len() {
  case $1 in
    RichText) echo 2048 ;;
    Bundle) echo 16384 ;;
    HouseAds) echo 65536 ;;
    *) echo 8192 ;;
  esac
}

install_packages test
# The fuzzers read the baked game, and a long run seeds its corpus from it.
[ -d build/release/dist/online ] || build release content
build fuzz "${targets[@]/#/fuzz_}" fuzz_seeds

# The readers keep caches and what the game remembers for its run, so the allocations of one input seldom match
# its frees, and a leak check after each would take most of the time: leaks are looked for as a run ends.
options=(-detect_leaks=0 -timeout=10)
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# The targets write their scratch files at every input: in memory, where there is room.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
if $committed; then
  for target in "${targets[@]}"; do
    step "Fuzzing $target for $seconds s over the committed corpus"
    scratch=build/fuzz/committed/$target
    rm -rf "$scratch" && mkdir -p "$scratch"
    corpus=(tests/fuzz/seeds/"$target")
    [ -d tests/fuzz/fixtures/"$target" ] && corpus+=(tests/fuzz/fixtures/"$target")
    build/fuzz/fuzz_"$target" "${options[@]}" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
      -dict=tests/fuzz/dictionaries/"$target".dict -artifact_prefix="$scratch/" "$scratch" "${corpus[@]}" \
      >"$scratch.log" 2>&1 || { tail -n 60 "$scratch.log"; exit 1; }
    grep -E '^Done [0-9]+ runs' "$scratch.log"
  done
  exit 0
fi

rm -rf build/fuzz/seeds
build/fuzz/fuzz_seeds build/release/dist build/fuzz/seeds
index=0 pids=()
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  sources=(tests/fuzz/seeds/"$target")
  for folder in tests/fuzz/fixtures/"$target" build/fuzz/seeds/"$target"; do
    [ -d "$folder" ] && sources+=("$folder")
  done
  cpu=${cpus[index++ % ${#cpus[@]}]}
  step "Fuzzing $target for $seconds s on core $cpu"
  taskset -c "$cpu" nice -n 10 build/fuzz/fuzz_"$target" "${options[@]}" -max_total_time="$seconds" \
    -max_len="$(max_len "$target")" -dict=tests/fuzz/dictionaries/"$target".dict -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "${sources[@]}" >build/fuzz/"$target".log 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for target in "${targets[@]}"; do
  echo "$target: $(grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
    build/fuzz/"$target".log | tr '\n' ' ') corpus $(find build/fuzz/corpus/"$target" -type f | wc -l)," \
    "findings $(find build/fuzz/findings/"$target" -type f | wc -l)"
done
exit "$failed"
