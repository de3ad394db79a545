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
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
set +e
# The program's standard error goes through a file, not straight to CTest: when no Wine
# program runs for a moment the desktop process ends, and the next program to open a
# window starts it again with its own standard error. The desktop then lives as long as
# any program of the session does, and CTest would wait for that error pipe to close
# until the test timed out, long after it had passed.
"$WINE" "$program" "$@" 2>"$err" | tee "$out"
status=${PIPESTATUS[0]}
set -e
cat "$err" >&2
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
