#!/usr/bin/env bash
# Times the library's archive and zlib operations against the tools a user would otherwise
# run, as whole processes on the same data, and prints ours / theirs for each (the median of
# several runs, ours and theirs alternating, with the lowest and highest ratio; below 1.0 means
# ours is faster). Both sides run pinned to the same cores (taskset):
#   Compress        against  zip -r -6
#   Decompress      against  unzip && sync    (ours flushes every file before it is complete;
#                                              both extract the archive zip made)
#   Decompress      against  unzip            (for reference: unzip flushes nothing)
#   CompressZlib + DecompressZlib of one file against Python's zlib (level 6) + base64
# The data is made here, the same for the same settings: a folder of a few thousand files of
# mixed sizes and kinds (text, logs, incompressible and half-compressible binaries, a few
# large files) and one file for zlib.
#
# Usage: bench/zip.sh [build-dir]   (default build/release; needs benchmarks/zip/zip_driver)
# Settings: HALVEX_BENCH_MB (folder size, default 300), HALVEX_BENCH_ZLIB_MB (default 50),
#           HALVEX_BENCH_RUNS (default 5), HALVEX_BENCH_DIR (scratch, default a new temp folder),
#           HALVEX_BENCH_CORES (the cores to run on, a taskset list, default 0-2).
set -euo pipefail
shopt -s inherit_errexit  # a failed run inside $(...) stops the script too
cd "$(dirname "$0")/.."
build=${1:-build/release}
driver=$build/benchmarks/zip/zip_driver
if [ ! -x "$driver" ]; then
  echo "zip.sh: $driver not found; build it first:" >&2
  echo "  cmake --preset release && cmake --build --preset release --target zip_driver" >&2
  exit 1
fi
for tool in zip unzip python3 taskset; do
  command -v "$tool" >/dev/null || { echo "zip.sh: $tool not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
# The distribution's interpreter, not a version manager's shim that adds its own start-up.
python=$(command -v /usr/bin/python3 || command -v python3)
driver=$(cd "$(dirname "$driver")" && pwd)/$(basename "$driver")

megabytes=${HALVEX_BENCH_MB:-300}
zlib_megabytes=${HALVEX_BENCH_ZLIB_MB:-50}
runs=${HALVEX_BENCH_RUNS:-5}
cores=${HALVEX_BENCH_CORES:-0-2}
pin="taskset -c $cores"
scratch=${HALVEX_BENCH_DIR:-$(mktemp -d)}
mkdir -p "$scratch"
trap 'rm -rf "$scratch/out" "$scratch"/*.zip "$scratch/zlib.out"' EXIT

echo "== making $megabytes MB of files and a $zlib_megabytes MB file in $scratch"
"$python" - "$scratch" "$megabytes" "$zlib_megabytes" <<'PY'
import os, random, sys
root, total, zlib_total = sys.argv[1], int(sys.argv[2]) << 20, int(sys.argv[3]) << 20
rng = random.Random(20261224)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 10))) for _ in range(3000)]

def text(size):
    out, n = [], 0
    while n < size:
        line = ' '.join(rng.choices(words, k=rng.randint(4, 16))) + '\n'
        out.append(line)
        n += len(line)
    return ''.join(out).encode()[:size]

def log(size):
    out, n, t = [], 0, 1700000000
    while n < size:
        t += rng.randint(0, 3)
        line = '%d INFO worker-%02d request %s took %d ms\n' % (t, rng.randint(0, 31), rng.choice(words), rng.randint(1, 900))
        out.append(line)
        n += len(line)
    return ''.join(out).encode()[:size]

def half(size):
    block = rng.randbytes(4096)
    return b''.join(block if rng.random() < 0.5 else rng.randbytes(4096) for _ in range(size // 4096 + 1))[:size]

kinds = [(text, 0.45), (log, 0.15), (rng.randbytes, 0.2), (half, 0.2)]
def make(path, size):
    kind = rng.choices([k for k, _ in kinds], weights=[w for _, w in kinds])[0]
    with open(path, 'wb') as f:
        f.write(kind(size))

data = os.path.join(root, 'data')
if not os.path.isdir(data):
    os.makedirs(data)
    left = total
    # A few large files, then many small and middle-sized ones in nested folders.
    for i in range(4):
        size = total // 16
        make(os.path.join(data, 'large%d.bin' % i), size)
        left -= size
    i = 0
    while left > 0:
        folder = os.path.join(data, 'd%02d' % rng.randint(0, 39), 's%d' % rng.randint(0, 4))
        os.makedirs(folder, exist_ok=True)
        size = min(left, int(rng.lognormvariate(9.5, 1.6)))
        make(os.path.join(folder, 'f%05d.dat' % i), size)
        left -= size
        i += 1
zfile = os.path.join(root, 'zlib.in')
if not os.path.exists(zfile):
    with open(zfile, 'wb') as f:
        while f.tell() < zlib_total:
            f.write(rng.choice([text, log, half])(1 << 20))
print('files:', sum(len(f) for _, _, f in os.walk(data)))
PY

source bench/lib/compare.sh

# bench_compare with the spread: the median ratio as bench_compare prints it, then the
# lowest and highest ratio of the rounds.
compare_with_range() {
  local label=$1 output ratios
  output=$(bench_compare "$@")
  printf '%s\n' "$output" | grep '^  run '
  ratios=$(printf '%s\n' "$output" | sed -n 's/^  run [0-9]*: ours \([0-9]*\) ms, theirs \([0-9]*\) ms$/\1 \2/p' |
    awk '{ r = $1 / ($2 > 0 ? $2 : 1); if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
         END { printf "%.3f-%.3f", lo, hi }')
  printf '%s (min-max %s, cores %s)\n' "$(printf '%s\n' "$output" | grep 'ours / theirs')" "$ratios" "$cores"
}

cd "$scratch"
echo "== Compress against zip -r -6 (cores $cores)"
compare_with_range "Compress vs zip -r -6" "rm -f ours.zip" "$pin '$driver' compress data ours.zip" \
  "rm -f theirs.zip" "(cd data && $pin zip -q -r -6 ../theirs.zip .)"
ls -l ours.zip theirs.zip | awk '{print "  " $5, $9}'
# What the previous round left is written out first, so that neither side flushes it.
echo "== Decompress against unzip && sync (the archive zip made; cores $cores)"
compare_with_range "Decompress vs unzip && sync" "rm -rf out; sync" "$pin '$driver' decompress theirs.zip out" \
  "rm -rf out; sync" "$pin unzip -q -o theirs.zip -d out && $pin sync"
echo "== Decompress against unzip (cores $cores)"
compare_with_range "Decompress vs unzip" "rm -rf out; sync" "$pin '$driver' decompress theirs.zip out" \
  "rm -rf out; sync" "$pin unzip -q -o theirs.zip -d out"
echo "== CompressZlib + DecompressZlib against Python zlib + base64 (cores $cores)"
compare_with_range "CompressZlib+DecompressZlib vs Python" "rm -f zlib.out" "$pin '$driver' zlib zlib.in zlib.out" "rm -f zlib.out" \
  "$pin '$python' -c 'import base64, sys, zlib
data = open(\"zlib.in\", \"rb\").read()
text = base64.b64encode(zlib.compress(data, 6))
open(\"zlib.out\", \"wb\").write(zlib.decompress(base64.b64decode(text)))'"
cmp zlib.in zlib.out
