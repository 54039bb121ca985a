#!/usr/bin/env bash
# Compile-checks the Windows side of the OS seam (src/os/windows/, the shared src/os/ files
# and the random source in src/math/random/windows/) with the MinGW-w64 cross compiler.
# Syntax and types only: nothing is linked or run, so this cannot show that the Windows code
# behaves as it should.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=${HALVEX_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "check-windows-seam.sh: $compiler not found (package g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

flags=(-std=c++20 -fsyntax-only -Iinclude -Isrc -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
       -Werror -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00)

shopt -s nullglob
sources=(src/os/*.cpp src/os/windows/*.cpp src/math/random/windows/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-windows-seam.sh: no sources found" >&2
  exit 1
fi

failed=0
for source in "${sources[@]}"; do
  if ! "$compiler" "${flags[@]}" "$source"; then
    echo "check-windows-seam.sh: $source does not compile for Windows" >&2
    failed=1
  fi
done
if [ $failed -ne 0 ]; then exit 1; fi
echo "check-windows-seam.sh: ${#sources[@]} files compile for Windows"
