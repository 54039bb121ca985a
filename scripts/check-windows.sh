#!/usr/bin/env bash
# The Windows build, made and tested on Linux: the third-party libraries cross-built with
# MinGW-w64 (scripts/build-windows-deps.sh), then the three libraries, the halvex program, the
# test suite and the <windows.h>-first hosts (tests/windows_consumer), and the whole suite
# run under Wine, headless, from ctest (the toolchain's emulator).
#
# Everything lives in the build folder and is kept between runs: the libraries' prefix, the
# Wine prefix and the build itself.
# Usage: check-windows.sh [build-folder [ctest arguments...]]   (default build/windows)
#   HALVEX_WINDOWS_TARGETS="a b" builds only those targets (then pass ctest -L/-R to match).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mkdir -p "${1:-build/windows}"
build=$(cd "${1:-build/windows}" && pwd)
shift || true

for tool in x86_64-w64-mingw32-g++-posix wine wineserver wineboot; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "check-windows.sh: $tool not found (scripts/install-deps.sh windows installs it)" >&2; exit 1; }
done

bash scripts/build-windows-deps.sh "$build/deps"

# Wine: a prefix of our own, no display (console programs need none, and a message box then
# returns at once instead of waiting for a click), no debug chatter, and no offer to install
# Mono or Gecko.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "check-windows.sh: making the Wine prefix"
  wineboot -i >/dev/null 2>&1
  wineserver -w  # wineboot returns before the prefix is written
fi
# A server kept warm for the whole run: otherwise each program pays for starting one. (It
# answers 2 when one already runs for this prefix.)
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# The first program a fresh server runs starts the prefix's services (services.exe, winedevice,
# plugplay...), which keep that program's standard output open for as long as the server runs:
# a test discovery that came first would wait for its pipe until it timed out. Started here,
# with their output going nowhere.
wine cmd /c exit >/dev/null 2>&1 </dev/null || true

# Assertions on, unoptimised, but without debug information, which nearly doubles the time
# MinGW's linker takes over the static test programs (HALVEX_WINDOWS_DEBUG_FLAGS=-g to have it).
debug_flags=${HALVEX_WINDOWS_DEBUG_FLAGS:--O0}

# The emulator ctest (and test discovery) starts every .exe through.
emulator="env;-u;DISPLAY;WINEPREFIX=$WINEPREFIX;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;wine"
cmake -S "$root" -B "$build/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGWToolchain.cmake" -DHALVEX_WINDOWS_PREFIX="$build/deps/prefix" \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="$debug_flags" -DCMAKE_CXX_FLAGS_DEBUG="$debug_flags" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DHALVEX_BUILD_BENCHMARKS=OFF \
      -DZLIB_USE_STATIC_LIBS=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" >/dev/null
if [ -n "${HALVEX_WINDOWS_TARGETS:-}" ]; then
  # shellcheck disable=SC2086
  cmake --build "$build/build" --target $HALVEX_WINDOWS_TARGETS
else
  cmake --build "$build/build"
fi

echo "== the test suite under Wine"
# Under a heavily parallel run Wine now and then fails to start a program at all (the test
# ends in about 10 ms having printed nothing); such a test gets one more run, and the tests
# that needed one are named at the end. A test that fails twice fails the run.
log=$build/ctest-wine.log
set +e
ctest --test-dir "$build/build" --output-on-failure --timeout 300 --repeat until-pass:2 "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
retried=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*(\*\*\*Failed|\*\*\*Exception|\*\*\*Timeout)' "$log" |
          sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+).*/\1/' | LC_ALL=C sort -u || true)
if [ -n "$retried" ]; then
  echo "check-windows.sh: failed once under Wine and run again:"
  printf '  %s\n' $retried
fi
exit "$status"
