#!/usr/bin/env bash
# Runs the real halvex-desktop under Xvfb with its scripted tour (--tour) and checks what it
# saved: every screenshot listed in tour.txt is a PNG of its window's size and not blank.
# Usage: desktop-screenshots.sh [build-dir] [output-dir]
#   build-dir   a configured build folder (default build/debug); the program is built there
#   output-dir  where the pictures go (default <build-dir>/desktop-screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$build/desktop-screenshots}

fail() {
  echo "desktop-screenshots.sh: $*" >&2
  exit 1
}

command -v xvfb-run >/dev/null || fail "xvfb-run is missing (apt-get install xvfb xauth)"
cmake --build "$build" --target halvex-desktop
program=$build/apps/halvex-desktop/halvex-desktop
[ -x "$program" ] || fail "no $program (is Qt 6 installed? apt-get install qt6-base-dev)"

rm -rf "$out"
mkdir -p "$out"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/halvex-desktop-tour.XXXXXXXX")
trap 'rm -rf "$scratch"' EXIT
# A screen of its own (-a picks a free display); 96 DPI as the pictures' reference.
XDG_RUNTIME_DIR=$scratch xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
  "$program" --scratch "$scratch" --tour "$out" || fail "the tour failed"

python3 - "$out" <<'PY' || fail "the screenshots are not right"
import struct, sys, zlib, os

def pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unexpected PNG layout (depth %d, colour type %d)" % (depth, colour))
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = previous[i], previous[i - step] if i >= step else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows, step

folder = sys.argv[1]
manifest = os.path.join(folder, "tour.txt")
wanted = {"main-window.png", "settings-editor.png", "icons-96.png", "icons-144.png", "machine-report.png"}
seen, failed = set(), False
for line in open(manifest):
    name, width, height = line.split()
    seen.add(name)
    w, h, rows, step = pixels(os.path.join(folder, name))
    colours = {}
    for row in rows[::4]:
        for x in range(0, len(row), step * 4):
            key = row[x:x + 3]
            colours[key] = colours.get(key, 0) + 1
    total = sum(colours.values())
    commonest = max(colours.values()) / total
    ok = (w, h) == (int(width), int(height)) and len(colours) >= 16 and commonest < 0.97
    print("  %-20s %4dx%-4d window %sx%s, %d colours, commonest %.0f%%  %s"
          % (name, w, h, width, height, len(colours), commonest * 100, "ok" if ok else "WRONG"))
    failed = failed or not ok
missing = wanted - seen
if missing:
    print("  missing: " + ", ".join(sorted(missing)))
sys.exit(1 if failed or missing else 0)
PY
echo "desktop-screenshots.sh: the screenshots are in $out"
