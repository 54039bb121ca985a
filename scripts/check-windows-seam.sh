#!/usr/bin/env bash
# Quick compile checks for Windows with the MinGW-w64 cross compiler, before anything is
# built. Syntax and types only: scripts/check-windows.sh builds, links and runs the Windows
# side under Wine.
#  1. The Windows side of the OS seam: src/os/windows/, the shared src/os/ files and the
#     random source in src/math/random/windows/.
#  2. The public headers in a host that includes <windows.h> first (tests/windows_consumer/
#     main.cpp), with and without UNICODE, and once more with the Windows SDK's min and max
#     macros, which MinGW leaves out in C++.
#  3. The rule in include/halvex/Win32MacrosSuspend.h: every public name that windows.h
#     defines as a macro is in its list, Win32MacrosRestore.h lists the same names, every
#     public header using one opens and closes the region, and each A/W name X has its XA and
#     XW forwarders.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=${HALVEX_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "check-windows-seam.sh: $compiler not found (package g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

flags=(-std=c++20 -fsyntax-only -Iinclude -Isrc -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
       -Werror -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00)
failed=0

# --- 1. the OS seam
shopt -s nullglob
sources=(src/os/*.cpp src/os/windows/*.cpp src/math/random/windows/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-windows-seam.sh: no sources found" >&2
  exit 1
fi
for source in "${sources[@]}"; do
  if ! "$compiler" "${flags[@]}" "$source"; then
    echo "check-windows-seam.sh: $source does not compile for Windows" >&2
    failed=1
  fi
done

# --- 2. the public headers after <windows.h>
host=tests/windows_consumer/main.cpp
for unicode in "-DUNICODE -D_UNICODE" ""; do
  # shellcheck disable=SC2086
  if ! "$compiler" "${flags[@]}" $unicode "$host"; then
    echo "check-windows-seam.sh: $host does not compile${unicode:+ with UNICODE}" >&2
    failed=1
  fi
done
# The standard headers come first, as they would in such a host: the SDK's macros break them.
std_headers=$(grep -rhoE '^#include <[^>]+>' include/halvex | LC_ALL=C sort -u)
if ! printf '#include <windows.h>\n%s\n#define min(a, b) (((a) < (b)) ? (a) : (b))\n#define max(a, b) (((a) > (b)) ? (a) : (b))\n#include <halvex/halvex.h>\n' \
     "$std_headers" | "$compiler" "${flags[@]}" -x c++ -; then
  echo "check-windows-seam.sh: the public headers do not compile after the Windows SDK's min/max" >&2
  failed=1
fi

# --- 3. the macro lists and their use
suspend=include/halvex/Win32MacrosSuspend.h
restore=include/halvex/Win32MacrosRestore.h
pushed=$(sed -n 's/^#pragma push_macro("\([A-Za-z0-9_]*\)")$/\1/p' "$suspend")
undone=$(sed -n 's/^#undef \([A-Za-z0-9_]*\)$/\1/p' "$suspend")
popped=$(sed -n 's/^#pragma pop_macro("\([A-Za-z0-9_]*\)")$/\1/p' "$restore")
if [ "$pushed" != "$undone" ] || [ "$pushed" != "$popped" ]; then
  echo "check-windows-seam.sh: $suspend (push_macro, #undef) and $restore (pop_macro) must list the same names in the same order" >&2
  failed=1
fi
guarded=$(printf '%s\n' "$pushed" | LC_ALL=C sort -u)
# Macros of windows.h, less those the standard headers define on every platform (errno, ...).
windows_macros=$(LC_ALL=C comm -23 \
  <(printf '#include <windows.h>\n#include <shlobj.h>\n' | "$compiler" -std=c++20 -dM -E -DUNICODE -x c++ - |
    sed -n 's/^#define \([A-Za-z][A-Za-z0-9_]*\).*/\1/p' | LC_ALL=C sort -u) \
  <(printf '%s\n' "$std_headers" | "${HALVEX_HOST_CXX:-g++}" -std=c++20 -dM -E -x c++ - |
    sed -n 's/^#define \([A-Za-z][A-Za-z0-9_]*\).*/\1/p' | LC_ALL=C sort -u))
# Names windows.h maps to an ...A or ...W function.
aw_macros=$(printf '#include <windows.h>\n#include <shlobj.h>\n' |
            "$compiler" -std=c++20 -dM -E -DUNICODE -x c++ - |
            sed -n -E 's/^#define ([A-Za-z0-9_]+) (__MINGW_NAME_AW\(\1\)|\1W)$/\1/p' | LC_ALL=C sort -u)
while IFS= read -r header; do
  case $header in "$suspend" | "$restore") continue ;; esac
  # Include lines name files, not identifiers ("feedback/MessageBox.h").
  names=$(sed -e 's://.*$::' -e '/^[[:space:]]*#[[:space:]]*include/d' "$header" | grep -oE '\b[A-Za-z][A-Za-z0-9_]*\b' | LC_ALL=C sort -u || true)
  for name in $(LC_ALL=C comm -12 <(printf '%s\n' "$names") <(printf '%s\n' "$windows_macros") |
                LC_ALL=C comm -23 - <(printf '%s\n' "$guarded")); do
    if printf '%s\n' "$aw_macros" | grep -qx "$name"; then
      echo "check-windows-seam.sh: $header: $name is a Win32 A/W macro; add it to $suspend and $restore" >&2
    else
      echo "check-windows-seam.sh: $header: $name is a Win32 macro that cannot be switched off for the host; choose another name" >&2
    fi
    failed=1
  done
  used=$(LC_ALL=C comm -12 <(printf '%s\n' "$names") <(printf '%s\n' "$guarded"))
  [ -n "$used" ] || continue
  if ! grep -qx '#include "halvex/Win32MacrosSuspend.h"' "$header" ||
     [ "$(grep -v '^[[:space:]]*$' "$header" | tail -n 1)" != '#include "halvex/Win32MacrosRestore.h"' ]; then
    echo "check-windows-seam.sh: $header uses $(echo $used) and must include $suspend after its includes and $restore at its end" >&2
    failed=1
  fi
  for name in $(LC_ALL=C comm -12 <(printf '%s\n' "$used") <(printf '%s\n' "$aw_macros")); do
    if ! printf '%s\n' "$names" | grep -qx "${name}A" || ! printf '%s\n' "$names" | grep -qx "${name}W"; then
      echo "check-windows-seam.sh: $header: $name needs the forwarders ${name}A and ${name}W" >&2
      failed=1
    fi
  done
done < <(git ls-files 'include/halvex/*.h')

if [ $failed -ne 0 ]; then exit 1; fi
echo "check-windows-seam.sh: ${#sources[@]} seam files and the public headers after <windows.h> compile for Windows"
