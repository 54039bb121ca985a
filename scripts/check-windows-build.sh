#!/usr/bin/env bash
# Cross-builds the three libraries for Windows with MinGW-w64 (static libraries, the Windows
# side of the OS seam, warnings as errors) and links tests/windows_consumer, a host that
# includes <windows.h> before the library's headers, once with UNICODE and once without.
# Nothing is run.
#
# pugixml, utf8proc, zlib, libpng and libjpeg are installed here only as Linux libraries, so their
# code cannot be linked for Windows; fmt is used header-only. The hosts are linked with the
# references to them left open (ld's --noinhibit-exec) and this script fails on every other
# link error: a library name that the host's macros renamed shows up as one.
# Usage: check-windows-build.sh [build-dir]   (default build/mingw, kept between runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw}

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1; then
  echo "check-windows-build.sh: x86_64-w64-mingw32-g++-posix not found (package g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

cmake -S tests/windows_consumer -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGWToolchain.cmake" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" --target HalvexMath HalvexTools HalvexApplication

# Linked afresh every time, so that the linker's report below is always there.
rm -f "$build"/windows_consumer_*.exe
log=$build/windows-consumer-link.log
if ! cmake --build "$build" >"$log" 2>&1; then
  cat "$log" >&2
  echo "check-windows-build.sh: the Windows host does not build" >&2
  exit 1
fi
for variant in unicode ansi; do
  if [ ! -f "$build/windows_consumer_$variant.exe" ]; then
    echo "check-windows-build.sh: windows_consumer_$variant.exe was not written" >&2
    exit 1
  fi
done

open_reference="undefined reference to \`(pugi::|utf8proc_|png_|jpeg_|deflate|inflate|crc32|adler32|zlibVersion|get_crc_table)"
other=$(grep -E 'x86_64-w64-mingw32-ld|collect2' "$log" |
        grep -vE "$open_reference|more undefined references to \`(pugi::|utf8proc_|png_|jpeg_|deflate|inflate|crc32|adler32|zlibVersion|get_crc_table)|: in function \`" || true)
if [ -n "$other" ]; then
  printf '%s\n' "$other" >&2
  echo "check-windows-build.sh: the Windows host does not link" >&2
  exit 1
fi
open_names=$(grep -oE "$open_reference[^']*" "$log" | sed 's/^undefined reference to `//' | LC_ALL=C sort -u || true)
open_objects=$(grep -E "$open_reference" "$log" | grep -oE 'lib[A-Za-z]+\.a\([A-Za-z0-9_]+\.cpp\.obj\)' |
               LC_ALL=C sort -u | tr '\n' ' ' || true)
echo "check-windows-build.sh: the libraries build for Windows and the windows.h-first host links" \
     "(UNICODE and ANSI); $(printf '%s' "$open_names" | grep -c 'pugi::' || true) pugixml and" \
     "$(printf '%s' "$open_names" | grep -c 'utf8proc_' || true) utf8proc," \
     "$(printf '%s' "$open_names" | grep -cE '^(png_|jpeg_)' || true) libpng and libjpeg names left open, from: ${open_objects:-none}"
