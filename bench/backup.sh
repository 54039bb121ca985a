#!/usr/bin/env bash
# Times the start-up backup of the user's data folder (Directories::BackupLocalDataFiles,
# which replaces the previous backup by a complete, flushed copy) against what a user would
# run for the same result, rm -rf of the old copy, cp -a and sync, as whole processes on the
# same data, and prints ours / theirs (the median of several alternating runs; below 1.0 means
# ours is faster). Both start with a previous backup in place. Ours is timed until the backup
# returns: the old backup's removal then goes on in the background (the host is working by
# then); the driver ends without waiting for it and the untimed preparation of the next run
# finishes it. A second row times ours against writing the same number of bytes sequentially
# with dd and fsync, the disk's own speed (0.5 or less: at least half of it).
# The data is made here, the same for the same settings: a data folder of a few thousand files
# of mixed sizes and kinds (settings XML, text, logs, images-like binaries, a few large files)
# in nested folders.
#
# The data folder is <scratch>/ours/Files (the driver's local data directory is <scratch>/ours).
#
# Usage: bench/backup.sh [build-dir]   (default build/release; needs benchmarks/files/files_driver)
# Settings: HALVEX_BENCH_MB (folder size, default 300), HALVEX_BENCH_RUNS (default 5),
#           HALVEX_BENCH_DIR (scratch, default a new temp folder).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib/compare.sh
build=${1:-build/release}
driver=$(bench_files_driver "$build" backup.sh)
python=$(command -v /usr/bin/python3 || command -v python3)

megabytes=${HALVEX_BENCH_MB:-300}
runs=${HALVEX_BENCH_RUNS:-5}
scratch=${HALVEX_BENCH_DIR:-$(mktemp -d)}
mkdir -p "$scratch"
trap '"$driver" sweep "$scratch/ours" || true; rm -rf "$scratch/ours/Files_Backup" "$scratch/theirs" "$scratch/sequential.bin"' EXIT

echo "== making a $megabytes MB data folder in $scratch"
"$python" - "$scratch/ours/Files" "$megabytes" <<'PY'
import os, random, sys
root, total = sys.argv[1], int(sys.argv[2]) << 20
rng = random.Random(20261224)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 10))) for _ in range(3000)]

def xml(size):
    out, n = ['<?xml version="1.0" encoding="utf-8"?>\n<Settings>\n'], 0
    while n < size:
        line = '  <Item Key="%s.%s" Value="%d" />\n' % (rng.choice(words), rng.choice(words), rng.randint(0, 99999))
        out.append(line)
        n += len(line)
    return (''.join(out) + '</Settings>\n').encode()[:size]

def text(size):
    out, n = [], 0
    while n < size:
        line = ' '.join(rng.choices(words, k=rng.randint(4, 16))) + '\n'
        out.append(line)
        n += len(line)
    return ''.join(out).encode()[:size]

kinds = [(xml, '.xml', 0.45), (text, '.txt', 0.2), (rng.randbytes, '.png', 0.25), (rng.randbytes, '.dat', 0.1)]

if not os.path.isdir(root):
    os.makedirs(root)
    left = total
    for i in range(3):  # a few large files: templates, a parts database
        size = total // 12
        with open(os.path.join(root, 'Large%d.dat' % i), 'wb') as f:
            f.write(rng.randbytes(size))
        left -= size
    i = 0
    while left > 0:
        folder = os.path.join(root, 'Folder%02d' % rng.randint(0, 29), 'Sub%d' % rng.randint(0, 3))
        os.makedirs(folder, exist_ok=True)
        kind, ext, _ = rng.choices(kinds, weights=[w for _, _, w in kinds])[0]
        size = min(left, int(rng.lognormvariate(9.0, 1.5)))
        with open(os.path.join(folder, 'File%05d%s' % (i, ext)), 'wb') as f:
            f.write(kind(size))
        left -= size
        i += 1
count = sum(len(f) for _, _, f in os.walk(root))
print('files: %d' % count)
PY

mkdir -p "$scratch/theirs"
# Both start from a previous backup, as every start-up but the first does.
old_backup() { [ -d "$1/Files_Backup" ] || cp -a "$scratch/ours/Files" "$1/Files_Backup"; }

cd "$scratch"
echo "== start-up backup against rm -rf + cp -a + sync"
bench_compare "BackupLocalDataFiles vs cp -a + sync" "old_backup ours && '$driver' sweep ours" "'$driver' backup ours" \
  "old_backup theirs" "rm -rf theirs/Files_Backup && cp -a ours/Files theirs/Files_Backup && sync"
bytes=$(du -sb ours/Files | cut -f1)
echo "== start-up backup against a sequential write of the same $((bytes >> 20)) MB (dd, fsync)"
bench_compare "BackupLocalDataFiles vs sequential write" "old_backup ours && '$driver' sweep ours" "'$driver' backup ours" \
  "rm -f sequential.bin" "dd if=/dev/zero of=sequential.bin bs=4M count=$(( (bytes + 4194303) / 4194304 )) conv=fsync status=none"
rm -f sequential.bin
diff -r ours/Files ours/Files_Backup >/dev/null
