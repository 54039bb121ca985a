#!/usr/bin/env bash
# Installs the libraries into an empty prefix and builds a separate host project against the
# installed CMake package and the pkg-config file, and the README's host example as it stands,
# which then runs on a copy of the sample installation. Usage: check-install.sh <build-dir>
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
# The README's example: the C++ block of its "Using it from a host" section, unchanged.
example=$work/readme-host.cpp
awk '/^## Using it from a host/ { section = 1; next }
     section && /^## / { exit }
     section && /^```cpp$/ { code = 1; next }
     code && /^```$/ { exit }
     code { print }' "$root/README.md" > "$example"
grep -q 'int main' "$example" || { echo "no host example in README.md" >&2; exit 1; }
cmake -S "$root/tests/install_consumer" -B "$work/consumer" -G Ninja \
      -DCMAKE_PREFIX_PATH="$work/prefix" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
      -DHALVEX_README_EXAMPLE="$example" "${disabled[@]}" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
# The example runs on its own copy of the sample: it writes the user's files back.
cp -r "$root/data/sample" "$work/sample"
sample=$work/sample
HOME=$work/home XDG_DOCUMENTS_DIR=$work/home/Documents \
  "$work/consumer/readme_host" "$sample/install/" "$sample/user/" "$sample/common/" "$sample/temp/" \
  > "$work/readme-host.out"
grep -qx "warning: Shown on the host's message bar" "$work/readme-host.out" ||
  { cat "$work/readme-host.out"; echo "the README's host example did not show its message" >&2; exit 1; }
# The pkg-config route: static libraries, so ask for the full link line.
PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --exists halvex
g++ -std=c++20 "$root/tests/install_consumer/main.cpp" -o "$work/consumer-pc" \
    $(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs halvex)
"$work/consumer-pc"
echo "install check passed${unlinked[*]:+ (without ${unlinked[*]})}"
