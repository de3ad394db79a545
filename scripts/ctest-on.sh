#!/usr/bin/env bash
# Runs a selection of the Windows tests of a build tree on one virtual display layout, for
# the work between two runs of test.sh. Builds the Windows tree first.
# Usage: scripts/ctest-on.sh LAYOUT [CTEST-ARGS...]
#   scripts/ctest-on.sh single -R 'LongWork|SetFileCommands'
#   TESSERA_DPI=144 scripts/ctest-on.sh left -L '^dpi-144$'
# LAYOUT is one of single, left, above, above-shifted, three. Without CTEST-ARGS every test
# labelled for that layout runs (on single: the tests that need no particular layout).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
layout=${1:?usage: scripts/ctest-on.sh LAYOUT [CTEST-ARGS...]}
shift
source "$root/scripts/build.sh"
build_windows >/dev/null
"$root/scripts/wine-prefix.sh" "$build_dir/win" >/dev/null
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/display.sh"
source "$root/scripts/wine-session.sh"
trap 'wine_session_stop; display_stop' EXIT
display_start "$layout" "$build_dir/display"
wine_session_start
wine_set_dpi "${TESSERA_DPI:-96}"
if [ $# -eq 0 ]; then
  if [ "$layout" = single ]; then
    set -- -L '^(wine|display-single)$'
  else
    set -- -L "^display-$layout\$"
  fi
fi
status=0
ctest --test-dir "$build_dir/win" --output-on-failure --no-tests=error -j2 "$@" || status=$?
wine_set_dpi 96
exit "$status"
