#!/usr/bin/env bash
# Installs the Debian packages when some are missing, builds halvex-desktop (the Qt 6 host)
# with the debug preset and starts it on a fresh copy of the sample installation. Without a
# display it runs the program's scripted tour under Xvfb instead and prints where the
# screenshots are. Arguments go to the program (try --help).
# Works as root or through sudo, from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
echo "desktop.sh: configuring and building halvex-desktop (preset debug)"
mkdir -p build
log=build/desktop-configure.log
cmake --preset debug >"$log" 2>&1 || {
  cat "$log" >&2
  exit 1
}
cmake --build --preset debug --target halvex-desktop
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/debug/apps/halvex-desktop/halvex-desktop "$@"
fi
echo "desktop.sh: no display; running the program's tour under Xvfb"
exec bash scripts/desktop-screenshots.sh build/debug "$(pwd)/build/desktop-screenshots"
