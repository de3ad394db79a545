#!/usr/bin/env bash
# CTest's emulator: runs a Windows test executable (GoogleTest) under Wine in the prefix of
# a build tree. Usage: wine-run.sh BUILD_DIR PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh" "$1"
program=$(readlink -f "$2")
shift 2
# Wine wants the full path with the extension.
[[ $program == *.exe ]] || program=$program.exe
name=$(basename "$program")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
set +e
"$WINE" "$program" "$@" | tee "$out"
status=${PIPESTATUS[0]}
set -e
# A test that fails without a word of its own still says how it ended.
if [ "$status" -ne 0 ]; then
  echo "wine-run: $name exited with status $status" >&2
  exit "$status"
fi
# A Wine process that is ended from outside (wineserver -k, a server shutting down) exits
# with status 0 when it was running at that moment: only GoogleTest's summary shows that
# the tests really ran to the end.
if [[ " $* " != *" --gtest_list_tests "* ]] && ! grep -qE '^\[  (PASSED|FAILED)  \]' "$out"; then
  echo "wine-run: $name exited with status 0 without GoogleTest's summary: ended from outside (wineserver -k?) or by an exit() in the code" >&2
  exit 1
fi
