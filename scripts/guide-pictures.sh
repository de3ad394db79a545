#!/usr/bin/env bash
# Regenerates the pictures of the layout styles in the user guide (docs/guide/style-*.png).
# They are not drawn: a sample picture made here with ImageMagick (a sky, a sun, hills and a
# tree, 560x360, clearly smaller than a monitor) is laid out by tessera-cli compose, once per
# style, on the virtual two-monitor desktop "left" (1920x1080 primary, 1280x1024 to its
# left), with a slate background colour and white where no monitor is. A grey frame is then
# drawn around each monitor, as its bezel, and the result scaled to 400 pixels wide.
# Running it again gives the same files. Usage: scripts/guide-pictures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build.sh"
source "$root/scripts/virtual-desktop.sh"
build_windows >/dev/null
work=$(mktemp -d)
trap 'virtual_desktop_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
virtual_desktop_start left

cli=$build_dir/win/src/cli/tessera-cli.exe
out=$root/docs/guide
mkdir -p "$out"

# The sample: its top, bottom, left and right are plain to see in every style.
convert -size 560x250 gradient:'#1d4e9a-#a8d8f0' \
  \( -size 560x110 gradient:'#4f9a3a-#2c5e22' \) -append \
  -fill '#4f9a3a' -stroke none -draw 'ellipse 140,262 220,40 180,360' \
  -fill '#ffd84a' -draw 'circle 440,80 440,118' \
  -fill '#6b4423' -draw 'rectangle 84,170 98,256' \
  -fill '#1f5a1c' -draw 'circle 91,160 91,118' \
  -type TrueColor BMP3:"$work/sample.bmp"

# The monitors of "left" in wallpaper-image coordinates (the left one first).
frames=(-fill none -stroke '#8a8a8a' -strokewidth 10
  -draw 'rectangle 5,5 1274,1018' -draw 'rectangle 1285,5 3194,1074')

compose() { # NAME OPTIONS...
  local name=$1
  shift
  (cd "$work" && "$WINE" "$cli" compose "$@" --background '#2F3E4E' --outside '#FFFFFF' \
    sample.bmp --output "$name.bmp" </dev/null >"$name.log" 2>&1) ||
    { cat "$work/$name.log" >&2; echo "guide-pictures: compose $name failed" >&2; return 1; }
  local size
  size=$(identify -format '%wx%h' "$work/$name.bmp")
  [ "$size" = 3200x1080 ] || { echo "guide-pictures: $name is $size, not the layout 'left'" >&2; return 1; }
  convert "$work/$name.bmp" "${frames[@]}" -resize 400x -strip \
    -define png:exclude-chunks=date,time PNG24:"$out/$name.png"
  echo "guide-pictures: docs/guide/$name.png"
}

compose style-center --style center
compose style-tile --style tile
compose style-tile-each --style tile --origin each
compose style-stretch --style stretch
compose style-fit --style fit
compose style-fill --style fill
compose style-span --style span
convert "$work/sample.bmp" -resize 200x -strip -define png:exclude-chunks=date,time \
  PNG24:"$out/sample.png"
echo "guide-pictures: docs/guide/sample.png"
