# Timing helpers shared by the bench scripts (sourced, not run). Output convention, read by
# bench/run-all.sh:
#   "  run <i>: ours <a> ms, theirs <b> ms"     one line per round
#   "<label> ours / theirs = <ratio> (<min>-<max>)"  the median ratio of a comparison and the
#                                                lowest and highest of its rounds
# Needs $runs (rounds per comparison).

bench_now() { date +%s%N; }

# Milliseconds of one run of a command, after its preparation (not timed). A failing command
# stops the script: a fast failure must not pass for a fast run.
bench_timed() {
  local prepare=$1 command=$2 start
  eval "$prepare"
  start=$(bench_now)
  if ! eval "$command" >/dev/null; then
    echo "failed: $command" >&2
    exit 1  # leaves the command substitution, whose failure stops the calling script
  fi
  echo $(( ($(bench_now) - start) / 1000000 ))
}

# Runs ours and theirs alternately (each first in every other round) and prints the median
# of the ratios.
bench_compare() {
  local label=$1 prepareOurs=$2 ours=$3 prepareTheirs=$4 theirs=$5
  local ratios=() i a b median
  for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
      a=$(bench_timed "$prepareOurs" "$ours"); b=$(bench_timed "$prepareTheirs" "$theirs")
    else
      b=$(bench_timed "$prepareTheirs" "$theirs"); a=$(bench_timed "$prepareOurs" "$ours")
    fi
    ratios+=("$(( a * 1000 / (b > 0 ? b : 1) ))")
    printf '  run %d: ours %d ms, theirs %d ms\n' "$i" "$a" "$b"
  done
  local sorted low high
  sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
  median=$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted")
  low=$(head -1 <<<"$sorted") high=$(tail -1 <<<"$sorted")
  printf '%-40s ours / theirs = %d.%03d (%d.%03d-%d.%03d)\n' "$label" $((median / 1000)) $((median % 1000)) \
    $((low / 1000)) $((low % 1000)) $((high / 1000)) $((high % 1000))
}

# The driver program of the files benchmarks, as an absolute path; exits when it is missing.
bench_files_driver() {
  local build=$1 script=$2 driver
  driver=$build/benchmarks/files/files_driver
  if [ ! -x "$driver" ]; then
    echo "$script: $driver not found; build it first:" >&2
    echo "  cmake --preset release && cmake --build --preset release --target files_driver" >&2
    exit 1
  fi
  echo "$(cd "$(dirname "$driver")" && pwd)/$(basename "$driver")"
}
