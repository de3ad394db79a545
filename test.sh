#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the layout check of the sources,
# the portable core natively with sanitizers, then everything under Wine, once on each
# virtual display layout. The set-up steps print one line each; their output goes to
# build/test-setup.log.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
source "$root/scripts/steps.sh"
source "$root/scripts/build.sh"
source "$root/scripts/display.sh"

steps_begin test "$build_dir/test-setup.log"
step packages "$root/scripts/setup.sh"
step dependencies build_deps
step "native build" build_native
step "Windows build" build_windows
step prefix "$root/scripts/wine-prefix.sh" "$build_dir/win"
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/wine-session.sh"

cleanup() {
  wine_session_stop
  display_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM

passed=0
failed=0
# Runs one CTest selection and adds its counts to the totals.
run_ctest() { # NAME CTEST-ARGS...
  local name=$1 log
  shift
  log=$(mktemp)
  echo "== $name"
  ctest --output-on-failure --no-tests=ignore -j2 "$@" 2>&1 | tee "$log" || true
  local summary
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n1 || true)
  if [ -n "$summary" ]; then
    local total fail
    fail=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$summary")
    total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$summary")
    passed=$((passed + total - fail))
    failed=$((failed + fail))
  elif ! grep -q 'No tests were found' "$log"; then
    echo "test.sh: $name did not report a result" >&2
    failed=$((failed + 1))
  fi
  rm -f "$log"
}

# The sources' layout counts as one test: a failure is reported and the run goes on.
echo "== format"
if "$root/scripts/check-format.sh"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

run_ctest "native (sanitizers)" --test-dir "$build_dir/native"

# Each layout gets its own X server and wineserver: Wine reads the monitors when its
# desktop starts. Tests that need no particular layout run on the single monitor.
for layout in single left above above-shifted three; do
  if ! display_start "$layout" "$build_dir/display" || ! wine_session_start; then
    echo "test.sh: no display or no Wine session for layout $layout; its tests did not run" >&2
    failed=$((failed + 1))
    cleanup
    continue
  fi
  wine_set_dpi 96  # a run that was stopped at another DPI left it in the prefix
  if [ "$layout" = single ]; then
    run_ctest "Wine, display $layout" --test-dir "$build_dir/win" -L "^(wine|display-single)\$"
  else
    run_ctest "Wine, display $layout" --test-dir "$build_dir/win" -L "^display-$layout\$"
  fi
  # The windows at 100, 150 and 200 %: a program reads the prefix's DPI when it starts.
  if [ "$layout" = left ]; then
    for dpi in 96 144 192; do
      wine_set_dpi "$dpi"
      run_ctest "Wine, display $layout at $dpi DPI" --test-dir "$build_dir/win" -L "^dpi-$dpi\$"
    done
    wine_set_dpi 96
  fi
  wine_session_stop
  display_stop
done

# The journey of monitors that change: its steps keep the prefix and run on three, then on
# left, then on three again (the layout of each step is in tests/CMakeLists.txt).
for step in 1:three 2:left 3:three; do
  number=${step%%:*}
  layout=${step#*:}
  if ! display_start "$layout" "$build_dir/display" || ! wine_session_start; then
    echo "test.sh: no display or no Wine session for step $number of the journey" >&2
    failed=$((failed + 1))
    cleanup
    continue
  fi
  wine_set_dpi 96
  run_ctest "Wine, journey step $number on $layout" --test-dir "$build_dir/win" -L "^journey-$number\$"
  wine_session_stop
  display_stop
done

echo
echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
