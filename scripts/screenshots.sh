#!/usr/bin/env bash
# Refreshes the README's pictures of both pages: runs the two screenshot tests of the display
# suite on the virtual three-monitor desktop and copies what they save to docs/screenshot.png
# (the creation page) and docs/selection.png (the selection page). The tests make their own
# sample pictures, so the result depends only on the code. Usage: scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build.sh"
build_windows >/dev/null
"$root/scripts/wine-prefix.sh" "$build_dir/win"
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/display.sh"
source "$root/scripts/wine-session.sh"
trap 'wine_session_stop; display_stop' EXIT
trap 'exit 130' INT TERM
display_start three "$build_dir/display"
wine_session_start

tests=$build_dir/win/tests
pictures=(screenshot.png selection.png)
for picture in "${pictures[@]}"; do rm -f "$tests/$picture"; done
TESSERA_LAYOUT=three "$root/scripts/wine-run.sh" "$build_dir/win" "$tests/tessera_display_tests" \
  --gtest_filter='MainWindowTest.TheMainWindowShowsThreeImageTabsAndTheLayoutGroup:SetPageTest.TheSelectionPageShowsItsListAndPreview'
for picture in "${pictures[@]}"; do
  # A skipped test passes without a picture.
  [ -s "$tests/$picture" ] || { echo "screenshots: the tests saved no $picture" >&2; exit 1; }
  cp "$tests/$picture" "$root/docs/$picture"
  echo "screenshots: docs/$picture"
done
