#!/usr/bin/env bash
# Builds the API reference of the public headers with Doxygen (docs/api/Doxyfile; the
# headers' own // comments are the text, read through docs/api/comment-filter.py) into
# build/docs/html/, with docs/HOSTING.md as its front page. Fails on any Doxygen warning
# but one: a public class or function without a comment. Those are held to the list of
# docs/api/undocumented.txt, the ones still to be written: a class or function missing from
# it fails the build, and so does an entry of it that has been documented since (the list
# only shrinks). --update rewrites the list from the headers as they are.
# Usage: build-docs.sh [--update] [output-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
update=false
if [ "${1:-}" = --update ]; then
  update=true
  shift
fi
out=${1:-$root/build/docs}
command -v doxygen >/dev/null || { echo "build-docs.sh: doxygen is missing (scripts/install-deps.sh docs)" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(sed -n 's/^project(Halvex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
HALVEX_SOURCE=$root HALVEX_DOCS_OUTPUT=$out HALVEX_VERSION=$version doxygen "$root/docs/api/Doxyfile"

# A warning's text without its line number, the path from the repository's root.
sed -E "s|^$root/||; s|^([^:]*):[0-9]+: |\1: |" "$out/warnings.log" | LC_ALL=C sort -u >"$out/warnings.txt"
# Undocumented classes and functions; members the compiler writes (= default, = delete),
# variables, enumerators and type aliases are not asked for.
grep -E 'warning: (Compound .* is not documented|Member .* \(function\) of .* is not documented)' "$out/warnings.txt" |
  grep -vE '=(default|delete) \(function\)' | LC_ALL=C sort -u >"$out/undocumented.txt" || true
grep -vE 'is not documented' "$out/warnings.txt" >"$out/other-warnings.txt" || true

list=$root/docs/api/undocumented.txt
if $update; then
  cp "$out/undocumented.txt" "$list"
  echo "build-docs.sh: $(wc -l <"$list") classes and functions listed as undocumented in docs/api/undocumented.txt"
  exit 0
fi
status=0
if [ -s "$out/other-warnings.txt" ]; then
  echo "build-docs.sh: Doxygen warnings:" >&2
  cat "$out/other-warnings.txt" >&2
  status=1
fi
new=$(LC_ALL=C comm -23 "$out/undocumented.txt" "$list")
if [ -n "$new" ]; then
  echo "build-docs.sh: public classes or functions without a comment (give each a // comment above it):" >&2
  echo "$new" >&2
  status=1
fi
done_since=$(LC_ALL=C comm -13 "$out/undocumented.txt" "$list")
if [ -n "$done_since" ]; then
  echo "build-docs.sh: documented now; remove from docs/api/undocumented.txt (or run build-docs.sh --update):" >&2
  echo "$done_since" >&2
  status=1
fi
[ $status -eq 0 ] || exit $status
echo "build-docs.sh: API reference in $out/html/index.html ($(wc -l <"$list") classes and functions still undocumented)"
