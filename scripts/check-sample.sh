#!/usr/bin/env bash
# Regenerates the sample installation into a temporary folder and fails when the committed
# data/sample/ differs from what the generator writes (its README is written by hand).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/make-sample/make_sample.py" "$out" >/dev/null
if ! diff -r -x README.md "$out" "$root/data/sample"; then
  echo "data/sample/ is out of date: run tools/make-sample/make_sample.py" >&2
  exit 1
fi
echo "check-sample.sh: data/sample matches its generator"
