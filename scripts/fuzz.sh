#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang 14, the libraries instrumented for coverage
# and AddressSanitizer + UndefinedBehaviorSanitizer, replays every input of fuzz/regressions/,
# then runs each target over its committed seeds for an equal share of a time budget.
# New inputs are kept in build/r-fuzz/corpus/ (so a later run goes on from there); crashes,
# hangs (an input over a second) and out-of-memory inputs go to build/r-fuzz/findings/ and
# fail the run.
#
#   scripts/fuzz.sh                 60 seconds in all (what .ci/run does)
#   scripts/fuzz.sh 7200            a long run
#   scripts/fuzz.sh 600 zip_fuzzer  one target
set -euo pipefail
cd "$(dirname "$0")/.."

budget=${1:-60}
shift || true
build=build/r-fuzz
flags="-O1 -g1 -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
all=(settings_store_fuzzer documents_fuzzer user_folder_fuzzer zip_fuzzer zlib_fuzzer images_fuzzer)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DHALVEX_BUILD_TESTS=OFF -DHALVEX_BUILD_BENCHMARKS=OFF -DHALVEX_BUILD_DEMO=OFF -DHALVEX_BUILD_FUZZERS=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
options=(-timeout=1 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)
share=$(( budget / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1
mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  name=${target%_fuzzer}
  program="$build/fuzz/$target"
  if [ -d "fuzz/regressions/$name" ]; then
    echo "== $target: replaying fuzz/regressions/$name"
    "$program" "${options[@]}" "fuzz/regressions/$name"/* >"$build/findings/$name.replay.log" 2>&1 ||
      { echo "!! $target fails on a regression input:"; tail -30 "$build/findings/$name.replay.log"; status=1
        continue; }
  fi
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== $target: ${share}s"
  log="$build/findings/$name.log"
  if "$program" "${options[@]}" -max_total_time="$share" -artifact_prefix="$build/findings/$name-" \
      "$corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | sed "s/^/   /"
  else
    echo "!! $target found a crash, hang or leak:"
    grep -E "ERROR|SUMMARY|fuzz check|Test unit written" "$log" | head -10
    status=1
  fi
done
exit $status
