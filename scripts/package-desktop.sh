#!/usr/bin/env bash
# Builds halvex-desktop on the shared libraries (Release) and makes its own Debian package,
# halvex-desktop, apart from the library's: the library's package never depends on Qt. The
# package holds the program only; it depends on the halvex package of the same version (the
# libraries and the sample installation it starts on) and on the Qt and system libraries
# dpkg-shlibdeps finds. Then checks it: unpacked with dpkg -x, its contents, no run path, its
# dependencies, and that the program starts on the build's libraries.
# Usage: package-desktop.sh [build-dir] [output-dir]
#   build-dir   a shared build folder (default build/desktop-package; build/package, which
#               scripts/check-package.sh makes, can be shared: the libraries are built once)
#   output-dir  where the .deb goes (default <build-dir>/desktop-deb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/desktop-package}
mkdir -p "$build"
build=$(cd "$build" && pwd)
out=${2:-$build/desktop-deb}

fail() {
  echo "package-desktop.sh: $*" >&2
  exit 1
}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
      -DHALVEX_BUILD_TESTS=OFF -DHALVEX_BUILD_BENCHMARKS=OFF -DHALVEX_BUILD_DESKTOP=ON \
      -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" --target halvex-desktop

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no version in $build/CPackConfig.cmake"
arch=$(dpkg --print-architecture)
work=$build/desktop-package-work
rm -rf "$work"
stage=$work/stage
mkdir -p "$stage/DEBIAN" "$out"
DESTDIR=$stage cmake --install "$build" --component desktop --strip >/dev/null
program=$stage/usr/bin/halvex-desktop
[ -x "$program" ] || fail "the install put no /usr/bin/halvex-desktop"
[ "$(find "$stage" -type f | wc -l)" = 1 ] || fail "the desktop component installs more than the program"
[ "$(readelf -d "$program" | grep -cE '\((RPATH|RUNPATH)\)')" = 0 ] || fail "halvex-desktop has a run path"

# The libraries' own package is a dependency of its exact version; the rest comes from the
# shlibs of the Qt and system packages.
libdirs=()
while IFS= read -r so; do libdirs+=("-l$(dirname "$so")"); done < <(find "$build/src" -name 'libHalvex*.so' | sort -u)
mkdir -p "$work/debian"
printf 'Source: halvex-desktop\n\nPackage: halvex-desktop\nArchitecture: any\n' >"$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O --ignore-missing-info "${libdirs[@]}" -e"$program" 2>"$work/shlibdeps.log" |
         sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { cat "$work/shlibdeps.log" >&2; fail "dpkg-shlibdeps found no dependencies"; }
depends="halvex (= $version), $shlibs"
cat >"$stage/DEBIAN/control" <<CONTROL
Package: halvex-desktop
Version: $version
Architecture: $arch
Maintainer: Halvex maintainers <maintainers@halvex.invalid>
Section: graphics
Priority: optional
Depends: $depends
Installed-Size: $(du -sk "$stage/usr" | cut -f1)
Description: Desktop host of the Halvex application services (Qt 6)
 The reference desktop program of the Halvex libraries: a Qt 6 Widgets main window with
 the message bar, status bar, shortcut bar and dialogs the libraries call back into, a
 settings editor, an icon browser, the machine report, backup, restore and ZIP archives
 of the user's data folder. It starts on a copy of the sample installation.
CONTROL
deb=$out/halvex-desktop_${version}_${arch}.deb
dpkg-deb --root-owner-group --build "$stage" "$deb" >/dev/null

# The package as dpkg sees it.
[ "$(dpkg-deb -f "$deb" Package)" = halvex-desktop ] || fail "package name is not halvex-desktop"
got=$(dpkg-deb -f "$deb" Depends)
for needed in "halvex (= $version)" libqt6widgets6 libqt6core6 libc6; do
  [[ "$got" == *"$needed"* ]] || fail "Depends lacks $needed: $got"
done
check=$work/root
dpkg -x "$deb" "$check"
[ "$(cd "$check" && find . -type f)" = "./usr/bin/halvex-desktop" ] || fail "unexpected contents: $(cd "$check" && find . -type f)"
# It loads on the build's libraries and Qt (as it will on the halvex package's).
libpath=$(printf '%s\n' "${libdirs[@]}" | sed 's/^-l//' | paste -sd:)
LD_LIBRARY_PATH=$libpath QT_QPA_PLATFORM=offscreen "$check/usr/bin/halvex-desktop" --help >"$work/help.txt" 2>&1 ||
  { cat "$work/help.txt" >&2; fail "the packaged program does not start"; }
grep -q -- "--tour" "$work/help.txt" || fail "the packaged program's --help is not its own"
echo "package-desktop.sh: $deb"
echo "  Depends: $got"
