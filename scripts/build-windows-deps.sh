#!/usr/bin/env bash
# Builds the third-party libraries for 64-bit Windows with MinGW-w64 into a prefix that
# cmake/MinGWToolchain.cmake searches (HALVEX_WINDOWS_PREFIX): pugixml, utf8proc, libpng,
# libjpeg-turbo, fmt, CLI11 and the stb image headers from Debian's own source packages (with Debian's patches), and
# GoogleTest from the sources the googletest package installs. zlib comes ready built from
# libz-mingw-w64-dev.
#
# The source packages are fetched through a private apt configuration under the build folder
# (a deb-src entry for the archive this machine already uses), never through /etc/apt. The
# prefix is kept between runs: it is rebuilt only when this script or the toolchain file changes.
#
# Usage: build-windows-deps.sh [folder]   (default build/windows-deps; the prefix is <folder>/prefix)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mkdir -p "${1:-build/windows-deps}" && cd "${1:-build/windows-deps}" && pwd)
prefix=$work/prefix
toolchain=$root/cmake/MinGWToolchain.cmake
source_packages=(pugixml utf8proc libpng1.6 libjpeg-turbo fmtlib cli11 libstb)

stamp_value=$(cat "$0" "$toolchain" | sha256sum | cut -d' ' -f1)
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp_value" ]; then
  echo "build-windows-deps.sh: $prefix is up to date"
  exit 0
fi
rm -rf "$prefix" "$work/build"
mkdir -p "$prefix" "$work/build" "$work/sources"

# --- the source packages, through an apt configuration of our own -----------------------
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# The same archives and suites as the machine's own deb entries, as deb-src.
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         /(^|\n)Types:[^\n]*deb/ && /debian/ && !/debian-security/ {
           out = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^#/) continue
             if ($i ~ /^Types:/) $i = "Types: deb-src"
             out = out $i "\n"
           }
           printf "%s\n", out
         }' "$f"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(\[[^]]*\] \)\?\(.*debian[^ ]* .*\)$/deb-src \1\2/p' /etc/apt/sources.list |
      grep -v debian-security || true
  fi
} > "$apt_dir/sources.list.d/halvex-sources.list.tmp"
if grep -q '^Types:' "$apt_dir/sources.list.d/halvex-sources.list.tmp"; then
  mv "$apt_dir/sources.list.d/halvex-sources.list.tmp" "$apt_dir/sources.list.d/halvex.sources"
else
  mv "$apt_dir/sources.list.d/halvex-sources.list.tmp" "$apt_dir/sources.list.d/halvex.list"
fi
if [ ! -s "$apt_dir/sources.list.d"/halvex.* ]; then
  echo "build-windows-deps.sh: found no Debian archive in /etc/apt to take the source packages from" >&2
  exit 1
fi
apt_options=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o APT::Get::List-Cleanup=0 -o APT::Sandbox::User=root -q)
apt-get "${apt_options[@]}" update >/dev/null
(cd "$work/sources" && rm -rf ./* && apt-get "${apt_options[@]}" source "${source_packages[@]}" >/dev/null)

source_dir() {  # the tree dpkg-source unpacked for source package $1: <name>-<upstream version>
  local dsc version
  dsc=$(ls "$work/sources/$1"_*.dsc | head -n1)
  version=$(sed -n 's/^Version: //p' "$dsc" | head -n1)
  version=${version#*:}
  version=${version%-*}
  [ -d "$work/sources/$1-$version" ] || { echo "build-windows-deps.sh: $1-$version was not unpacked" >&2; exit 1; }
  echo "$work/sources/$1-$version"
}

jobs=$(nproc 2>/dev/null || echo 2)
cmake_build() {  # name source-dir cmake-options...
  local name=$1 src=$2
  shift 2
  echo "build-windows-deps.sh: building $name"
  cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DHALVEX_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$work/build/$name.log" 2>&1 ||
    { cat "$work/build/$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" --parallel "$jobs" >>"$work/build/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1 ||
    { tail -n 60 "$work/build/$name.log" >&2; echo "build-windows-deps.sh: $name failed" >&2; exit 1; }
}

cmake_build pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cmake_build utf8proc "$(source_dir utf8proc)" -DUTF8PROC_ENABLE_TESTING=OFF
cmake_build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
            -DPNG_EXECUTABLES=OFF -DZLIB_USE_STATIC_LIBS=ON
# No SIMD: that needs nasm, and the codec's speed on Windows is not measured here.
cmake_build libjpeg-turbo "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
            -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
cmake_build fmt "$(source_dir fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
cmake_build cli11 "$(source_dir cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
            -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF
# stb is used from its headers only.
mkdir -p "$prefix/include/stb"
cp "$(source_dir libstb)"/stb_image.h "$(source_dir libstb)"/stb_image_write.h "$prefix/include/stb/"
cmake_build googletest /usr/src/googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON

echo "$stamp_value" > "$prefix/.complete"
echo "build-windows-deps.sh: Windows libraries ready in $prefix"
