#!/usr/bin/env bash
# The first thing to run in a fresh clone: installs the Debian packages of the build group
# (scripts/install-deps.sh) when some are missing, configures and builds the `halvex` program
# with the release preset (HALVEX_DEMO_PRESET=debug for the debug one), says where it is and
# runs `halvex demo`. Arguments go to the demo (try --help). Works as root, through sudo, or
# as any user once the packages are there, from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${HALVEX_DEMO_PRESET:-release}
case "$preset" in
  release | debug) ;;
  *) echo "demo.sh: HALVEX_DEMO_PRESET must be release or debug" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh build
echo "demo.sh: configuring and building halvex (preset $preset)"
mkdir -p build
log=build/demo-configure.log
cmake --preset "$preset" >"$log" 2>&1 || {
  cat "$log" >&2
  exit 1
}
cmake --build --preset "$preset" --target halvex
echo "demo.sh: the program is $PWD/build/$preset/apps/halvex/halvex (halvex --help lists its commands)" >&2
exec "build/$preset/apps/halvex/halvex" demo "$@"
