#!/usr/bin/env bash
# scripts/check-layers.sh on small trees: a clean one passes; a back-arrow, Math reaching into
# the OS seam and a path taken as ANSI text (in the libraries, the program or the tests) each
# fail with their place named.
set -euo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{include/halvex/os,src/math/text,src/os/posix,src/application/core,src/application/settings,apps}
  cd "$scratch/tree"
  printf '#include "halvex/application/core/Info.h"\n#include "halvex/tools/common/CaseFold.h"\n' > src/application/settings/Allowed.cpp
  printf '#include "halvex/math/StringConvert.h"\n' > include/halvex/os/Seam.h
  printf 'std::string s = p.string();\n' > src/os/posix/PerOs.cpp
  cd - >/dev/null
}

expect() {  # expect <exit status> <text in the output, or "">
  local status=0
  output=$(bash "$script" "$scratch/tree" 2>&1) || status=$?
  if [ "$status" -ne "$1" ] || { [ -n "$2" ] && [[ $output != *"$2"* ]]; }; then
    echo "expected status $1 and '$2', got $status:"$'\n'"$output" >&2
    exit 1
  fi
}

make_tree
expect 0 ""

printf '#include "halvex/application/settings/LocalSettingsData.h"\n' > "$scratch/tree/src/application/core/Back.cpp"
expect 1 "src/application/core/Back.cpp:1: core includes settings"

make_tree
printf '\n#include "halvex/os/PathSeparator.h"\n' > "$scratch/tree/src/math/text/Text.cpp"
expect 1 "src/math/text/Text.cpp:2: math includes tools"

make_tree
printf 'auto p = std::filesystem::path(name);\n' > "$scratch/tree/apps/Main.cpp"
expect 1 "apps/Main.cpp:1:"

# Tests run on Windows too; their per-OS files are exempt like the libraries'.
make_tree
mkdir -p "$scratch/tree/tests/files"
printf 'std::string n = e.path().filename().string();\n' > "$scratch/tree/tests/files/FilesPosix_test.cpp"
expect 0 ""
printf '\nstd::string n = e.path().filename().string();\n' > "$scratch/tree/tests/files/Files_test.cpp"
expect 1 "tests/files/Files_test.cpp:2:"
echo "check-layers.sh: every case answered as expected"
