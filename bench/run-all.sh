#!/usr/bin/env bash
# Runs every benchmark of the project and prints one table of figures and ratios:
#  - every bench/*.sh script but this one (each times the library against the tools a user
#    would otherwise run, or a bare peer doing the same work, with ours and theirs alternating,
#    and prints "  run <i>: ours <a> ms, theirs <b> ms" lines and one
#    "<label> ours / theirs = <ratio>" line per comparison: bench/lib/compare.sh); among them
#    bench/zip.sh (Compress, Decompress, zlib), bench/backup.sh (the backup) and
#    bench/startup.sh (Load, the local settings save, the icons, the spot-parts accessors);
#  - every Google Benchmark program built under <build-dir>/benchmarks (its real time per case).
# Each comparison's row gives the median of ours and of theirs, and the median ratio with the
# lowest and highest ratio of its rounds.
# A script or program that fails gets a FAILED row; the others still run. Their own output
# goes to standard error as they run; the table goes to standard output at the end.
#
# Usage: bench/run-all.sh [build-dir]   (default build/release; build everything first:
#          cmake --preset release && cmake --build --preset release)
# Settings: those of the scripts (HALVEX_BENCH_MB, HALVEX_BENCH_RUNS, HALVEX_BENCH_DIR, ...);
#           HALVEX_BENCH_CORES, the cores (a taskset list) zip.sh pins both sides to (default 0-2);
#           HALVEX_BENCH_CPUS, the cores everything runs on (taskset list form, default the
#           cores this script may use; scripts pin their one-core rows to the first of them);
#           HALVEX_BENCH_GB_ARGS, extra arguments for the Google Benchmark programs.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -d "$build" ]; then
  echo "run-all.sh: $build not found; build it first: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi

cpus=${HALVEX_BENCH_CPUS:-$(taskset -pc $$ | sed 's/.*: //')}
export HALVEX_BENCH_CPUS=$cpus
pin=(taskset -c "$cpus")
echo "== pinned to cores $cpus" >&2

rows=()  # "name|ours|theirs|ratio"
row() { rows+=("$1|$2|$3|$4"); }

# The lowest and highest ours / theirs of the rounds, "min-max".
ratio_range() {
  python3 - "$1" "$2" <<'PY'
import sys
ours = [float(x) for x in sys.argv[1].split()]
theirs = [float(x) for x in sys.argv[2].split()]
ratios = [a / b for a, b in zip(ours, theirs) if b > 0]
print("%.2f-%.2f" % (min(ratios), max(ratios)) if ratios else "-")
PY
}

median() {
  [ $# -gt 0 ] || { echo "-"; return; }
  printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"
}

run_re='^  run [0-9]+: ours ([0-9]+) ms, theirs ([0-9]+) ms'
result_re='^(.*[^ ]) +ours / theirs = ([0-9.]+)( \(([0-9.]+-[0-9.]+)\))?'

for script in bench/*.sh; do
  [ "$script" = bench/run-all.sh ] && continue
  echo "== $script" >&2
  ours=() theirs=()
  output=$(mktemp)
  "${pin[@]}" bash "$script" "$build" 2>&1 | tee "$output" >&2
  status=${PIPESTATUS[0]}
  while IFS= read -r line; do
    if [[ $line =~ $run_re ]]; then
      ours+=("${BASH_REMATCH[1]}") theirs+=("${BASH_REMATCH[2]}")
    elif [[ $line =~ $result_re ]]; then
      row "${BASH_REMATCH[1]}" "$(median "${ours[@]}") ms" "$(median "${theirs[@]}") ms" \
        "${BASH_REMATCH[2]} (${BASH_REMATCH[4]:-$(ratio_range "${ours[*]}" "${theirs[*]}")})"
      ours=() theirs=()
    fi
  done <"$output"
  rm -f "$output"
  [ "$status" -eq 0 ] || row "$script" "FAILED (exit $status)" "-" "-"
done

# Google Benchmark programs link the library (its name, or its flag names when linked
# statically); the command-line drivers do not.
while IFS= read -r program; do
  grep -qaE "libbenchmark|benchmark_format" "$program" || continue
  echo "== $program" >&2
  output=$(mktemp)
  # shellcheck disable=SC2086
  "${pin[@]}" "$program" --benchmark_format=csv --benchmark_color=false ${HALVEX_BENCH_GB_ARGS:-} >"$output" 2> >(cat >&2)
  status=$?
  # CSV as asked; a program with its own main may print the console table instead, and may
  # add its own ratio lines ("A / B = 0.85 (...)").
  while IFS= read -r line; do
    line=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$line")
    if [[ $line =~ ^\"(.*)\",([^,]*),([^,]*),([^,]*),([^,]*) ]]; then
      row "$(basename "$program") ${BASH_REMATCH[1]}" "$(printf '%.4g' "${BASH_REMATCH[3]}") ${BASH_REMATCH[5]}" "-" "-"
    elif [[ $line =~ ^([^\ =]+)\ +([0-9.e+]+)\ (ns|us|ms|s)\ +[0-9.e+]+\ (ns|us|ms|s)\ +[0-9]+ ]]; then
      row "$(basename "$program") ${BASH_REMATCH[1]}" "${BASH_REMATCH[2]} ${BASH_REMATCH[3]}" "-" "-"
    elif [[ $line =~ ^([^=]+\ /\ [^=]+)\ =\ ([0-9.]+) ]]; then
      row "$(basename "$program") ${BASH_REMATCH[1]}" "-" "-" "${BASH_REMATCH[2]}"
    fi
  done <"$output"
  cat "$output" >&2
  rm -f "$output"
  [ "$status" -eq 0 ] || row "$(basename "$program")" "FAILED (exit $status)" "-" "-"
done < <(find "$build/benchmarks" -type f -perm -u+x -not -path '*/CMakeFiles/*' 2>/dev/null | LC_ALL=C sort)

width=9
for r in "${rows[@]}"; do
  name=${r%%|*}
  (( ${#name} > width )) && width=${#name}
done
printf '\n%-*s  %16s  %16s  %24s\n' "$width" "Benchmark" "Ours" "Theirs" "Ours / theirs (min-max)"
printf '%s\n' "$(printf '%*s' $((width + 64)) '' | tr ' ' -)"
for r in "${rows[@]}"; do
  IFS='|' read -r name ours theirs ratio <<<"$r"
  printf '%-*s  %16s  %16s  %24s\n' "$width" "$name" "$ours" "$theirs" "$ratio"
done
