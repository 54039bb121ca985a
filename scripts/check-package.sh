#!/usr/bin/env bash
# Builds the shared libraries and the halvex program (Release, without tests and benchmarks)
# in build/package, makes the Debian packages with cpack (one per shared library, -dev, the
# program: cmake/HalvexPackaging.cmake), runs lintian on them, unpacks them into a scratch root
# with dpkg -x and checks them: what each holds and depends on, the SONAMEs, the shlibs and
# triggers, that the libraries export only public symbols, and that a host project
# (tests/install_consumer/) builds against the root through the CMake package and through
# pkg-config and runs on the root's libraries.
# Usage: check-package.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/package}
mkdir -p "$build"
build=$(cd "$build" && pwd)

fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

# The build folder is kept between runs: only what changed is rebuilt.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
      -DHALVEX_BUILD_TESTS=OFF -DHALVEX_BUILD_BENCHMARKS=OFF -DHALVEX_BUILD_DEMO=ON \
      -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build"

work=$build/package-check
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

# The SONAME carries major.minor before 1.0, the major after (cmake/HalvexTargets.cmake).
major=${version%%.*}
minor=${version#*.}
minor=${minor%%.*}
if [ "$major" = 0 ]; then soversion=$major.$minor; else soversion=$major; fi
libraries=(HalvexMath HalvexTools HalvexApplication)

# One package per shared library, named after its SONAME; the -dev package; the program.
deb_of() { echo "$work/deb/$1_${version}_$(dpkg --print-architecture).deb"; }
packages=(libhalvexmath$soversion libhalvextools$soversion libhalvexapplication$soversion libhalvex-dev halvex)
made=$(cd "$work/deb" && ls ./*.deb | sed 's|^\./||' | sort | tr '\n' ' ')
expected=$(for p in "${packages[@]}"; do basename "$(deb_of "$p")"; done | sort | tr '\n' ' ')
[ "$made" = "$expected" ] || fail "expected the packages $expected, made: $made"
prefix=$work/root
for package in "${packages[@]}"; do
  deb=$(deb_of "$package")
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "${deb##*/} is not named $package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$package's version is not $version"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "$package has no Maintainer"
  dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/$package.files"
  grep -qx "/usr/share/doc/$package/copyright" "$work/$package.files" || fail "$package has no copyright file"
  dpkg -x "$deb" "$prefix"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
libdir=$prefix/usr/lib/$multiarch

# Each file in the package it belongs to: a library's package holds only the library (the
# real file and its SONAME link) and its documents; the links for linking go with -dev.
for library in "${libraries[@]}"; do
  package=lib$(echo "$library" | tr '[:upper:]' '[:lower:]')$soversion
  others=$(grep -vE "^/usr/lib/$multiarch/lib$library\.so\.$soversion(\.[0-9]+)?\$|^/usr/share/doc/$package/" \
             "$work/$package.files" || true)
  [ -z "$others" ] || fail "$package holds more than lib$library:"$'\n'"$others"
  dpkg-deb -e "$(deb_of "$package")" "$work/control-$package"
  grep -q "^lib$library $soversion $package " "$work/control-$package/shlibs" || fail "$package has no shlibs line"
  grep -qx "activate-noawait ldconfig" "$work/control-$package/triggers" || fail "$package has no ldconfig trigger"
  [ ! -e "$work/control-$package/postinst" ] || fail "$package has a postinst"
  grep -qx "/usr/lib/$multiarch/lib$library.so" "$work/libhalvex-dev.files" || fail "libhalvex-dev lacks lib$library.so"
  [[ "$(dpkg-deb -f "$(deb_of libhalvex-dev)" Depends)" == *"$package (= $version)"* ]] ||
    fail "libhalvex-dev does not depend on $package (= $version)"
done
for file in usr/include/halvex/halvex.h usr/lib/$multiarch/cmake/Halvex/HalvexConfig.cmake \
            usr/lib/$multiarch/cmake/Halvex/HalvexConfigVersion.cmake usr/lib/$multiarch/pkgconfig/halvex.pc; do
  grep -qx "/$file" "$work/libhalvex-dev.files" || fail "libhalvex-dev lacks /$file"
done
for file in usr/bin/halvex usr/share/man/man1/halvex.1.gz usr/share/bash-completion/completions/halvex \
            usr/share/halvex/sample/install/CommandInfos_EN.xml; do
  grep -qx "/$file" "$work/halvex.files" || fail "the halvex package lacks /$file"
done
[ -z "$(find "$prefix" -name '*.a' -print -quit)" ] || fail "the packages hold static libraries"
[[ "$(dpkg-deb -f "$(deb_of halvex)" Depends)" == *"libhalvexapplication$soversion (= $version)"* ]] ||
  fail "the halvex package does not depend on libhalvexapplication$soversion"
# The manual page reads without a warning from groff.
warnings=$(zcat "$prefix/usr/share/man/man1/halvex.1.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1 || true)
[ -z "$warnings" ] || fail "the manual page has errors:"$'\n'"$warnings"
# Debian's own checks: no error and no warning (root is fine for a check).
lintian --fail-on error,warning --allow-root "$work"/deb/*.deb >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian found problems"; }

for library in "${libraries[@]}"; do
  real=$libdir/lib$library.so.$version
  [ -f "$real" ] && [ ! -L "$real" ] || fail "no lib$library.so.$version"
  soname=$(readelf -d "$real" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "lib$library.so.$soversion" ] || fail "lib$library's SONAME is '$soname'"
  [ "$(readlink "$libdir/$soname")" = "lib$library.so.$version" ] || fail "$soname does not link to the library"
  [ "$(readlink "$libdir/lib$library.so")" = "$soname" ] || fail "lib$library.so does not link to $soname"
done

# The package that installed a library: by the path ldconfig knows, or the file it links to.
package_of() {
  local candidate
  for candidate in "$1" "$(readlink -f "$1")"; do
    if dpkg -S "$candidate" >"$work/dpkg-S" 2>/dev/null; then
      head -n1 "$work/dpkg-S" | cut -d: -f1
      return 0
    fi
  done
  return 1
}

# Installed programs and libraries find their libraries in the system's folders, never through
# a run path into the build folder.
for elf in "$prefix"/usr/bin/halvex "$libdir"/libHalvex*.so."$version"; do
  [ "$(readelf -d "$elf" | grep -cE '\((RPATH|RUNPATH)\)')" = 0 ] || fail "${elf##*/} has a run path"
done

# Depends names the package of every library an ELF file in the package needs, except the
# package's own (found by dpkg -S through the system's copy of the library).
for elf in "$prefix"/usr/bin/halvex "$libdir"/libHalvex*.so."$version"; do
  owner_package=$(grep -lx "${elf#"$prefix"}" "$work"/*.files | head -n1)
  owner_package=${owner_package##*/}
  depends=$(dpkg-deb -f "$(deb_of "${owner_package%.files}")" Depends)
  for needed in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    case $needed in libHalvex*) continue ;; esac
    path=$(ldconfig -p | awk -v lib="$needed" '$1 == lib && !found { print $NF; found = 1 }')
    [ -n "$path" ] || fail "$needed (needed by ${elf##*/}) is not installed"
    owner=$(package_of "$path") || fail "no package holds $path"
    [[ ", $depends" == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
      fail "Depends lacks $owner (for $needed): $depends"
  done
done

# Exported: symbols of namespace Halvex only (vtables, typeinfo, guard variables and thunks
# of its entities included), none of an internal namespace (cmake/HalvexExports.cmake).
mapfile -t markers < <(sed -n '/^set(HALVEX_INTERNAL_SYMBOL_MARKERS/,/)/ s/.*"\(.*\)".*/\1/p' \
                         "$root/cmake/HalvexExports.cmake")
[ ${#markers[@]} -ge 2 ] || fail "no internal markers read from cmake/HalvexExports.cmake"
counts=()
for library in "${libraries[@]}"; do
  nm -D --defined-only -C "$libdir/lib$library.so.$version" | cut -d' ' -f3- >"$work/$library.exports"
  count=$(wc -l <"$work/$library.exports")
  [ "$count" -gt 0 ] || fail "lib$library exports nothing"
  foreign=$(grep -vE '^((typeinfo name|typeinfo|vtable|VTT|construction vtable|guard variable|TLS init function|TLS wrapper function) for |(non-)?virtual thunk to )?([^ (]+ )?Halvex::' \
                 "$work/$library.exports" || true)
  [ -z "$foreign" ] || fail "lib$library exports symbols outside namespace Halvex:"$'\n'"$foreign"
  for marker in "${markers[@]}"; do
    internal=$(grep -F -- "$marker" "$work/$library.exports" || true)
    [ -z "$internal" ] || fail "lib$library exports internal symbols ($marker):"$'\n'"$internal"
  done
  counts+=("lib$library $count")
done
# Every data symbol of default visibility that the version script lists (inline variables,
# static data members, vtables, typeinfo, static locals of templates) is exported: two copies
# of one, in the library and in a host, would be two objects. (Functions may be missing:
# inline member functions are hidden; so are construction vtables, used only inside.)
for library in "${libraries[@]}"; do
  list=$(find "$build/src" -name "$library.objects" -print -quit)
  [ -n "$list" ] || fail "no object list of $library in $build"
  tr '\n' '\0' <"$list" | xargs -0 readelf -sW |
    awk 'NF == 8 && $4 == "OBJECT" && $5 != "LOCAL" && $6 == "DEFAULT" && $7 != "UND" { print $8 }' |
    LC_ALL=C sort -u >"$work/$library.data"
  sed -n 's/^ *"\(_Z[^"]*\)";$/\1/p' "${list%.objects}.map" | LC_ALL=C sort -u >"$work/$library.listed"
  nm -D --defined-only "$libdir/lib$library.so.$version" | awk '{ print $3 }' | LC_ALL=C sort -u >"$work/$library.dynamic"
  listed_data=$(LC_ALL=C comm -12 "$work/$library.data" "$work/$library.listed" | wc -l)
  [ "$listed_data" -gt 0 ] || fail "the version script of $library lists no data symbol"
  missing=$(LC_ALL=C comm -12 "$work/$library.data" "$work/$library.listed" | LC_ALL=C comm -23 - "$work/$library.dynamic")
  [ -z "$missing" ] || fail "lib$library does not export these data symbols:"$'\n'"$missing"
done

# What hosts need besides functions: the public classes' vtables and typeinfo.
grep -q '^vtable for Halvex::Tools::' "$work/HalvexTools.exports" || fail "libHalvexTools exports no vtable"
grep -q '^typeinfo for Halvex::Tools::' "$work/HalvexTools.exports" || fail "libHalvexTools exports no typeinfo"
grep -q '^Halvex::Math::GUID::NewID' "$work/HalvexMath.exports" || fail "libHalvexMath does not export GUID::NewID"
grep -q '^Halvex::Application::LibraryVersion' "$work/HalvexApplication.exports" ||
  fail "libHalvexApplication does not export LibraryVersion"

# The host project through the CMake package. The package asks a host for no third-party
# package but Threads: every other one the build found is made unfindable.
disabled=()
for package in $(sed -n 's/^find_package(\([A-Za-z0-9_]*\).*/\1/p' "$root/cmake/HalvexDependencies.cmake"); do
  [ "$package" = Threads ] || disabled+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done
cmake -S "$root/tests/install_consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix/usr" --no-warn-unused-cli "${disabled[@]}" >/dev/null
found=$(sed -n 's/^Halvex_DIR:PATH=//p' "$work/consumer/CMakeCache.txt")
[ "$found" = "$libdir/cmake/Halvex" ] || fail "the consumer found the CMake package in $found"
cmake --build "$work/consumer" >/dev/null
# The pkg-config route: the shared libraries need no third-party link flags.
export PKG_CONFIG_PATH=$libdir/pkgconfig
[ "$(pkg-config --variable=libdir halvex | xargs readlink -f)" = "$libdir" ] || fail "halvex.pc points elsewhere"
g++ -std=c++20 "$root/tests/install_consumer/main.cpp" -o "$work/consumer-pc" $(pkg-config --cflags --libs halvex)

export LD_LIBRARY_PATH=$libdir
for program in "$work/consumer/consumer" "$work/consumer-pc" "$prefix/usr/bin/halvex"; do
  resolved=$(ldd "$program" | awk '$1 == "libHalvexApplication.so.'"$soversion"'" { print $3 }')
  [ "$(readlink -f "$resolved")" = "$libdir/libHalvexApplication.so.$version" ] ||
    fail "${program#"$work"/} does not run on the package's libHalvexApplication (${resolved:-none})"
done
"$work/consumer/consumer"
"$work/consumer-pc"
# The program's demo: a whole host run across the library boundaries, on the sample
# installation the package put beside the program.
mkdir -p "$work/demo"
"$prefix/usr/bin/halvex" demo --scratch "$work/demo" </dev/null >"$work/demo.log" 2>&1 ||
  { cat "$work/demo.log" >&2; fail "halvex demo failed on the package"; }

echo "package check passed: ${packages[*]} ($version), $(find "$prefix" -type f | wc -l) files, lintian clean;" \
     "exported symbols: ${counts[*]}"
