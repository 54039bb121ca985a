#!/usr/bin/env bash
# Installs every Debian package needed to build, test, benchmark and run the demo.
# Safe to run more than once; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libpugixml-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev
  libutf8proc-dev libfmt-dev libstb-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xdg-utils python3
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64
  zip unzip p7zip-full
  clang-14 libclang-rt-14-dev libexpat1-dev strace
  dpkg-dev file
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps.sh: run as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps.sh: all packages present"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
