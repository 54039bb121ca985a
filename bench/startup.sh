#!/usr/bin/env bash
# Times start-up, the local settings save, the icon store and the spot-parts accessors against
# bare peers doing the same work, in one process per comparison with ours and the peer
# alternating (benchmarks/startup/PeersDriver.cpp); prints ours / theirs per comparison (the
# median of the rounds and their min-max; below 1.0 means ours is faster):
#   Application::Load of the sample, 1 core     against pugixml reading and parsing every XML
#                                               file that Load opens (recorded with strace, not
#                                               listed by hand), and the same with the user's
#                                               parameters scaled x100
#   LocalSettingsData FromStatic + Save, 1 core against pugixml serialising every XML file that
#                                               Save writes (recorded the same way), each through
#                                               a flushed temporary, a rename and a flush of the
#                                               folder (the durability the library's saves give)
#   cold load of 500 icons at 120 DPI, 1 core   against libpng decoding the same files
#   a spot-parts accessor on 8 threads          against the same on 1 thread (time per call)
#
# Usage: bench/startup.sh [build-dir]   (default build/release; needs benchmarks/startup/peers_driver)
# Settings: HALVEX_BENCH_RUNS (rounds, default 7), HALVEX_BENCH_CPUS (cores to use, taskset
#           list form; default the cores this script may run on: the one-core rows take the
#           first of them, the threaded row all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
driver=$build/benchmarks/startup/peers_driver
if [ ! -x "$driver" ]; then
  echo "startup.sh: $driver not found; build it first:" >&2
  echo "  cmake --preset release && cmake --build --preset release --target peers_driver" >&2
  exit 1
fi
for tool in strace taskset python3; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool not installed" >&2; exit 1; }
done
driver=$(cd "$(dirname "$driver")" && pwd)/$(basename "$driver")
runs=${HALVEX_BENCH_RUNS:-7}
cpus=${HALVEX_BENCH_CPUS:-$(taskset -pc $$ | sed 's/.*: //')}
first=$(python3 -c 'import sys; print(sys.argv[1].split(",")[0].split("-")[0])' "$cpus")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sample=$scratch/sample/
cp -r data/sample/. "$sample"
# The same installation with the parameters (the default file and the user's) scaled x100:
# each item 100 times under keys of its own.
scaled=$scratch/scaled/
cp -r data/sample/. "$scaled"
for parameters in "$scaled"/install/LocalDataFiles_EN/Parameters.xml "$scaled"/user/Files/Parameters.xml; do
python3 - "$parameters" <<'PY'
import sys, xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr
path = sys.argv[1]
items = [(e.get("key"), e.get("value") or "") for e in ET.parse(path).getroot().iter("Item")]
with open(path, "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<Settings format="1">\n')
    for copy in range(100):
        for key, value in items:
            name = key if copy == 0 else "%s.Copy%d" % (key, copy)
            out.write("  <Item key=%s value=%s />\n" % (quoteattr(name), quoteattr(value)))
    out.write("</Settings>\n")
PY
done

# The regular files a call opened (or renamed into place) under a folder, after the driver's
# marker, each once, in the order of their first use; XML files only.
recorded() {
  local log=$1 folder=$2 kind=$3
  python3 - "$log" "$folder" "$kind" <<'PY'
import re, sys
log, folder, kind = sys.argv[1:]
seen, after = [], False
for line in open(log, errors="replace"):
    if "/peers-driver-marker" in line:
        after = True
        continue
    if not after:
        continue
    if kind == "opens":
        m = re.search(r'openat\(AT_FDCWD, "([^"]+)", ([A-Z_|]+)[^)]*\) = \d+$', line.strip())
        if not m or "O_DIRECTORY" in m.group(2) or "O_WRONLY" in m.group(2) or "O_RDWR" in m.group(2):
            continue
        path = m.group(1)
    else:
        m = re.search(r'rename(?:at2?)?\((?:AT_FDCWD, )?"[^"]+", (?:AT_FDCWD, )?"([^"]+)"', line)
        if not m or not line.rstrip().endswith("= 0"):
            continue
        path = m.group(1)
    if not path.startswith(folder) or path in seen:
        continue
    try:
        head = open(path, "rb").read(64).lstrip(b"\xef\xbb\xbf")
    except OSError:
        continue
    if head.lstrip().startswith(b"<"):
        seen.append(path)
print("\n".join(seen))
PY
}

for root in "$sample" "$scaled"; do
  strace -f -qq -e trace=openat -o "$scratch/opens.log" "$driver" opens "$root"
  recorded "$scratch/opens.log" "$root" opens >"$root/opened.txt"
done
strace -f -qq -e trace=openat,rename,renameat,renameat2 -o "$scratch/saves.log" "$driver" saves "$sample"
recorded "$scratch/saves.log" "$sample" saves >"$scratch/written.txt"
echo "== Load opens $(wc -l <"$sample/opened.txt") XML files; the local settings save writes $(wc -l <"$scratch/written.txt")"

echo "== Application::Load, core $first"
taskset -c "$first" "$driver" load "$sample" "$sample/opened.txt" "$runs" 10
echo "== Application::Load with the parameters x100, core $first"
taskset -c "$first" "$driver" load "$scaled" "$scaled/opened.txt" "$runs" 3 | sed 's/^Application::Load (/Application::Load x100 (/'
echo "== local settings FromStatic + Save, core $first"
taskset -c "$first" "$driver" localsettings "$sample" "$scratch/written.txt" "$runs" 10
echo "== icons, core $first"
taskset -c "$first" "$driver" icons "$runs"
echo "== spot-parts accessor, cores $cpus"
taskset -c "$cpus" "$driver" spotparts "$runs" 8
