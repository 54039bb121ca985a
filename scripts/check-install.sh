#!/usr/bin/env bash
# Installs the libraries into an empty prefix and builds a separate host project against the
# installed CMake package and the pkg-config file. Usage: check-install.sh <build-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
work=$build/install-check
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# The package asks only for what the libraries link: the consumer is configured as if every
# package the build finds but the installed targets do not name were missing.
linked=$(grep -ohE '[A-Za-z0-9_]+::' "$work"/prefix/lib/cmake/Halvex/HalvexTargets*.cmake | sed 's/::$//' | sort -u)
unlinked=()
disabled=()
for package in $(sed -n 's/^find_package(\([A-Za-z0-9_]*\).*/\1/p' "$root/cmake/HalvexDependencies.cmake"); do
  if ! printf '%s\n' "$linked" | grep -qx "$package"; then
    unlinked+=("$package")
    disabled+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
  fi
done
cmake -S "$root/tests/install_consumer" -B "$work/consumer" -G Ninja \
      -DCMAKE_PREFIX_PATH="$work/prefix" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release "${disabled[@]}" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
# The pkg-config route: static libraries, so ask for the full link line.
PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --exists halvex
g++ -std=c++20 "$root/tests/install_consumer/main.cpp" -o "$work/consumer-pc" \
    $(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs halvex)
"$work/consumer-pc"
echo "install check passed${unlinked[*]:+ (without ${unlinked[*]})}"
