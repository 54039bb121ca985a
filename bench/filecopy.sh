#!/usr/bin/env bash
# Times the verified file copy (Tools::FileCopy by name: the chunked copy, then the
# comparison of both files) against cp followed by cmp, as whole processes on the same file,
# and prints ours / theirs (the median of several alternating runs; below 1.0 means ours is
# faster). The file is made here, the same for the same settings: half incompressible, half
# text.
#
# Usage: bench/filecopy.sh [build-dir]   (default build/release; needs benchmarks/files/files_driver)
# Settings: HALVEX_BENCH_COPY_MB (file size, default 1024), HALVEX_BENCH_RUNS (default 5),
#           HALVEX_BENCH_DIR (scratch, default a new temp folder).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib/compare.sh
build=${1:-build/release}
driver=$(bench_files_driver "$build" filecopy.sh)
python=$(command -v /usr/bin/python3 || command -v python3)

megabytes=${HALVEX_BENCH_COPY_MB:-1024}
runs=${HALVEX_BENCH_RUNS:-5}
scratch=${HALVEX_BENCH_DIR:-$(mktemp -d)}
mkdir -p "$scratch"
trap 'rm -f "$scratch/copy.ours" "$scratch/copy.theirs"' EXIT

source=$scratch/copy-$megabytes.in
if [ ! -f "$source" ]; then
  echo "== making a $megabytes MB file in $scratch"
  "$python" - "$source" "$megabytes" <<'PY'
import random, sys
path, total = sys.argv[1], int(sys.argv[2]) << 20
rng = random.Random(20261224)
line = b''.join(b'%d,%d,pipe-%d\n' % (i, i * 7, i % 97) for i in range(40000))
with open(path, 'wb') as f:
    while f.tell() < total:
        f.write(rng.randbytes(1 << 20) if rng.random() < 0.5 else line[: 1 << 20])
    f.truncate(total)
PY
fi

cd "$scratch"
echo "== FileCopy with verification against cp + cmp"
bench_compare "FileCopy (verified) vs cp + cmp" "rm -f copy.ours" "'$driver' filecopy '$source' copy.ours" \
  "rm -f copy.theirs" "cp '$source' copy.theirs && cmp '$source' copy.theirs"
cmp "$source" copy.ours
