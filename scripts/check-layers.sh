#!/usr/bin/env bash
# The layers of docs/ARCHITECTURE.md, checked from the includes of the libraries' sources and
# public headers: Math < Tools (with the OS seam) < Application, and inside Application
# core < feedback < files < platform < images < settings < application. Each layer names what
# it may include besides itself (the table below, in the spirit of a DEPS file); an include of
# anything else fails. Also the UTF-8 path rule: outside halvex/os/Utf8Path.h and the per-OS
# files (tests included), no path is taken apart with .string() or made from a std::string with
# std::filesystem::path(...), both of which use the ANSI code page on Windows.
# Usage: check-layers.sh [root]   (default: the project; a test tree may be given)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# What each layer may include besides itself. A new arrow is added here, in sight of review.
declare -A allowed=(
  [math]=""
  [tools]="math"
  [core]="tools math"
  [feedback]="core tools math"
  [files]="feedback core tools math"
  [platform]="files feedback core tools math"
  [images]="platform files feedback core tools math"
  [settings]="images platform files feedback core tools math"
  [application]="settings images platform files feedback core tools math"
)

# The layer of a file (by its path) or of an include (by its text); empty for what no layer
# owns (the standard library, third-party headers, the macro guards, the umbrella header).
layer_of() {
  case $1 in
    src/math/* | include/halvex/math/* | halvex/math/* | math/*) echo math ;;
    # The OS seam is compiled into Tools and is part of its layer.
    src/os/* | include/halvex/os/* | halvex/os/* | os/*) echo tools ;;
    src/tools/* | include/halvex/tools/* | halvex/tools/* | tools/*) echo tools ;;
    src/application/*/* | include/halvex/application/*/* | halvex/application/*/* | application/*/*)
      local rest=${1#src/}
      rest=${rest#include/}
      rest=${rest#halvex/}
      rest=${rest#application/}
      echo "${rest%%/*}" ;;
    src/application/* | include/halvex/application/* | halvex/application/*) echo core ;;
    *) echo "" ;;
  esac
}

failed=0
while IFS= read -r file; do
  from=$(layer_of "$file")
  [ -n "$from" ] || continue
  if [ -z "${allowed[$from]+set}" ]; then
    echo "check-layers.sh: $file: the layer '$from' is not in the table" >&2
    failed=1
    continue
  fi
  while IFS=: read -r line included; do
    to=$(layer_of "$included")
    [ -n "$to" ] && [ "$to" != "$from" ] || continue
    case " ${allowed[$from]} " in
      *" $to "*) ;;
      *)
        echo "check-layers.sh: $file:$line: $from includes $to (\"$included\")" >&2
        failed=1 ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
           sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find src include -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

# The UTF-8 path rule, for the code every platform compiles (the libraries, the program and
# the tests, which run on Windows too).
path_rule_dirs=()
for dir in src include apps tests; do [ -d "$dir" ] && path_rule_dirs+=("$dir"); done
while IFS= read -r hit; do
  echo "check-layers.sh: $hit: a path as ANSI text; use halvex/os/Utf8Path.h" >&2
  failed=1
done < <(find "${path_rule_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) \
           ! -path 'src/os/posix/*' ! -path 'src/os/windows/*' ! -path 'src/math/random/*/*' \
           ! -name '*Posix*' ! -name '*Windows*' ! -name 'Utf8Path.h' -print0 |
         xargs -0 grep -nE '\.string\(\)|(fs|filesystem)::path\(' 2>/dev/null | LC_ALL=C sort || true)

if [ "$failed" -ne 0 ]; then
  echo "check-layers.sh: failed (the table is at the top of scripts/check-layers.sh)" >&2
  exit 1
fi
echo "check-layers.sh: every include follows the layers; paths are UTF-8"
