#!/usr/bin/env bash
# Installs what is missing, builds, and starts tessera.exe under Wine: on $DISPLAY when
# there is one, otherwise on a virtual two-monitor display, where it takes a screenshot
# of the main window (build/screenshot.png) and closes the program again.
# Prints one line per step; the steps' own output goes to build/run.log.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
source "$root/scripts/steps.sh"
source "$root/scripts/build.sh"
exe=$build_dir/win/src/app/tessera.exe
steps_begin run "$build_dir/run.log"

step packages "$root/scripts/setup.sh"
step dependencies build_deps
step build build_windows

if [ -n "${DISPLAY:-}" ]; then
  # A real desktop: Wine's own display settings are right there, so this prefix does
  # not get the overrides of the virtual test displays.
  step prefix env TESSERA_REAL_DESKTOP=1 "$root/scripts/wine-prefix.sh" "$build_dir/desktop"
  source "$root/scripts/wine-env.sh" "$build_dir/desktop"
  printf 'run: %-14s %s\n' start "tessera.exe on $DISPLAY"
  exec "$WINE" "$exe" "$@"
fi

step prefix "$root/scripts/wine-prefix.sh" "$build_dir/win"
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/display.sh"
source "$root/scripts/wine-session.sh"
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  wine_session_stop
  display_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The virtual display: 1920x1080 with 1280x1024 to its left, and Wine's session on it.
start_display() {
  display_start left "$build_dir/display" || return
  wine_session_start || return
  echo "display $DISPLAY"
}

# Starts the program, waits up to ten seconds for its main window and takes a screenshot.
start_program() {
  local window=
  "$WINE" "$exe" "$@" </dev/null >>"$steps_log" 2>&1 &
  program_pid=$!
  for _ in $(seq 1 100); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -F '"壁紙設定"' | awk '{print $1}' | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || { echo "tessera.exe ended before its window appeared"; return 1; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the main window did not appear within 10 s"; return 1; }
  sleep 1  # let it paint
  import -window "$window" "$build_dir/screenshot.png"
}

step display start_display
step start start_program "$@"
echo "run: the main window was up on a virtual two-monitor display ($DISPLAY);"
echo "run: its screenshot is $build_dir/screenshot.png"
