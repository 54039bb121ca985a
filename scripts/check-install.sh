#!/usr/bin/env bash
# Installs the libraries into an empty prefix and builds a separate host project against the
# installed CMake package and the pkg-config file. Usage: check-install.sh <build-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
work=$build/install-check
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$root/tests/install_consumer" -B "$work/consumer" -G Ninja \
      -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
# The pkg-config route: static libraries, so ask for the full link line.
PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --exists halvex
g++ -std=c++20 "$root/tests/install_consumer/main.cpp" -o "$work/consumer-pc" \
    $(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs halvex)
"$work/consumer-pc"
echo "install check passed"
