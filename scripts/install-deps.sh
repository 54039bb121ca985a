#!/usr/bin/env bash
# Installs the Debian packages of the named groups, only those not yet installed.
#   build    the libraries and the halvex program (what scripts/demo.sh uses)
#   tests    the test suite and the benchmarks (with build: the README's test command)
#   package  the Debian packages and their checks (scripts/check-package.sh: dpkg-dev, lintian)
#   windows  the MinGW-w64 cross build and Wine (scripts/check-windows.sh, about 1.2 GB)
#   fuzz     clang, its libFuzzer runtime and expat (scripts/fuzz.sh)
#   desktop  Qt 6, a virtual X server and a font for the desktop host
#   docs     Doxygen (scripts/build-docs.sh)
# Usage: install-deps.sh [--all | group ...]   (no group: build tests)
# It looks first and asks for root (through sudo) only when something is missing; without a
# way to get root it prints the missing packages and the apt-get line to run, and fails.
set -euo pipefail

declare -A groups=(
  [build]="build-essential cmake ninja-build pkg-config git libpugixml-dev zlib1g-dev libpng-dev
           libjpeg62-turbo-dev libutf8proc-dev libfmt-dev libstb-dev libcli11-dev xdg-utils python3"
  [tests]="libgtest-dev libgmock-dev libbenchmark-dev zip unzip p7zip-full strace"
  [package]="dpkg-dev file lintian"
  [windows]="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64"
  [fuzz]="clang-14 libclang-rt-14-dev libexpat1-dev"
  [desktop]="qt6-base-dev xvfb xauth fonts-dejavu-core"
  [docs]="doxygen"
)
order=(build tests package windows fuzz desktop docs)

usage() {
  echo "usage: install-deps.sh [--all | group ...]; groups: ${order[*]}" >&2
  exit 2
}

chosen=()
if [ $# -eq 0 ]; then
  chosen=(build tests)
else
  for argument in "$@"; do
    case "$argument" in
      --all) chosen+=("${order[@]}") ;;
      -h | --help) sed -n '2,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
      *) [ -n "${groups[$argument]+set}" ] || usage; chosen+=("$argument") ;;
    esac
  done
fi

missing=()
for group in "${chosen[@]}"; do
  for p in ${groups[$group]}; do
    case " ${missing[*]} " in *" $p "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps.sh: all packages of ${chosen[*]} present" >&2
  exit 0
fi

echo "install-deps.sh: missing: ${missing[*]}" >&2
give_up() {
  echo "install-deps.sh: $1; as root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif ! command -v sudo >/dev/null 2>&1; then
  give_up "not root and sudo is not installed"
elif sudo -n true 2>/dev/null || [ -t 0 ]; then
  # Without a cached or password-free sudo, it asks for the password on the terminal.
  sudo=(sudo)
else
  give_up "sudo needs a password and there is no terminal to ask for it"
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || give_up "apt-get update failed"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
  give_up "apt-get install failed"
