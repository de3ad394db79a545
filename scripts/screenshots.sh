#!/usr/bin/env bash
# Refreshes the pictures in docs/: runs the screenshot tests of the display suite on the
# virtual three-monitor desktop and copies what they save to docs/screenshot.png (the creation
# page), docs/screenshot-en.png (the same in English), docs/selection.png (the selection
# page), docs/guide/physical-layout.png (the dialog "物理配置") and
# docs/guide/slideshow-dialog.png (the dialog "スライドショーの設定"), then the screenshot
# test of the DPI suite on the two-monitor desktop at 144 DPI for docs/screenshot-150.png (the
# creation page at 150 %). The tests make their own sample pictures, so the result depends
# only on the code. Usage: scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build.sh"
source "$root/scripts/virtual-desktop.sh"
build_windows >/dev/null
trap virtual_desktop_stop EXIT
trap 'exit 130' INT TERM
virtual_desktop_start three

tests=$build_dir/win/tests
# picture saved by the tests -> its place in docs/
declare -A pictures=([screenshot.png]=screenshot.png [screenshot-en.png]=screenshot-en.png
                     [selection.png]=selection.png
                     [physical-layout.png]=guide/physical-layout.png
                     [slideshow-dialog.png]=guide/slideshow-dialog.png)
for picture in "${!pictures[@]}"; do rm -f "$tests/$picture"; done
TESSERA_LAYOUT=three "$root/scripts/wine-run.sh" "$build_dir/win" "$tests/tessera_display_tests" \
  --gtest_filter='ReadmeScreenshotTest.*:SetPageTest.TheSelectionPageShowsItsListAndPreview:PhysicalDialogTest.TheGuidesPictureOfTheDialog:MainWindowTest.TheGuidesPictureOfTheSlideshowDialog'
virtual_desktop_stop
rm -f "$tests/screenshot-150.png"
virtual_desktop_start left
wine_set_dpi 144
TESSERA_LAYOUT=left "$root/scripts/wine-run.sh" "$build_dir/win" "$tests/tessera_dpi_tests" \
  --gtest_filter='MainWindowTest.TheCreationPageAt150Percent' || status=$?
wine_set_dpi 96
[ "${status:-0}" -eq 0 ] || exit "$status"
pictures[screenshot-150.png]=screenshot-150.png
for picture in "${!pictures[@]}"; do
  # A skipped test passes without a picture.
  [ -s "$tests/$picture" ] || { echo "screenshots: the tests saved no $picture" >&2; exit 1; }
  cp "$tests/$picture" "$root/docs/${pictures[$picture]}"
  echo "screenshots: docs/${pictures[$picture]}"
done
