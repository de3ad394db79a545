#!/usr/bin/env bash
# Checks scripts/check-format.sh on the fixtures beside this file, in a scratch copy of a
# source tree with style.clang-format as its style: given folders, and the whole tree (a
# git checkout and a plain copy), where tests/format/ and the fuzz corpora are left out.
# Usage: check_format_test.sh CHECK_SCRIPT
set -uo pipefail
check=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # NAME STATUS NAMED NOT-NAMED COMMAND... (NAMED/NOT-NAMED: space-separated files)
  local name=$1 want=$2 named=$3 unnamed=$4 status=0 out f
  shift 4
  out=$("$@" 2>&1) || status=$?
  local problems=()
  [ "$status" -eq "$want" ] || problems+=("exit status $status, expected $want")
  for f in $named; do grep -qF "not formatted: $f" <<<"$out" || problems+=("$f not named"); done
  for f in $unnamed; do ! grep -qF "$f" <<<"$out" || problems+=("$f named"); done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: ${problems[*]}"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  fi
}

# One file under src/ is bad; the fixtures and the corpus must not count for the tree.
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src/sub" "$tree/tests/format" "$tree/fuzz/corpus/t"
cp "$check" "$tree/scripts/"
cp "$here/style.clang-format" "$tree/.clang-format"
cp -r "$here/good" "$here/bad" "$here/.clang-format" "$tree/tests/format/"
cp "$here/good/well_formatted.cpp" "$tree/src/fine.cpp"
cp "$here/bad/badly_formatted.h" "$tree/src/sub/wrong.h"
cp "$here/bad/badly_formatted.cpp" "$tree/fuzz/corpus/t/seed.c"
run=$tree/scripts/check-format.sh
fixtures=$tree/tests/format

expect "a formatted folder passes" 0 "" "" "$run" "$fixtures/good"
expect "an unformatted source and header fail" 1 \
  "$fixtures/bad/badly_formatted.cpp $fixtures/bad/badly_formatted.h" "well_formatted" \
  "$run" "$fixtures/good" "$fixtures/bad"
expect "a missing path is an error, not a pass" 2 "" "" "$run" "$fixtures/missing"
expect "the tree without git" 1 "src/sub/wrong.h" "fine.cpp badly_formatted seed.c" "$run"
git -C "$tree" init -q && git -C "$tree" add -A
expect "the tree as a git checkout" 1 "src/sub/wrong.h" "fine.cpp badly_formatted seed.c" "$run"

[ "$failures" -eq 0 ]
