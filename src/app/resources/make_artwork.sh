#!/usr/bin/env bash
# Renders the program's artwork from its vector sources (artwork/ beside this script) at
# every scale the program draws at, 100 to 200 % in steps of 25 %, into OUTPUT. Run by the
# build; nothing it writes is committed. Usage: make_artwork.sh OUTPUT
#
# - tools/*.svg: one strip per size, tools_SIZE.bmp, holding the images in file-name order
#   (the order of the generated enum ToolImage);
# - marks/*.svg: one bitmap per source and size, NAME_SIZE.bmp (menu marks, the close glyph);
# - icons/*.svg: one icon per source, NAME.ico, with every size from 16 to 64 pixels.
#
# The bitmaps are 32-bit with a straight alpha channel, as image lists and AlphaBlend take
# them; each size is rendered from the vector source, never scaled from another size.
set -euo pipefail
export LC_ALL=C
source_dir=$(cd "$(dirname "$0")/artwork" && pwd)
output=$1
sizes=(16 20 24 28 32)
icon_sizes=(16 20 24 28 32 40 48 64)
mkdir -p "$output"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() { # SVG SIZE PNG
  rsvg-convert --width "$2" --height "$2" --output "$3" "$1"
}
write_bmp() { # BMP PNG...
  local bmp=$1
  shift
  convert "$@" -background none +append -define bmp3:alpha=true "BMP3:$bmp"
}

tools=("$source_dir"/tools/*.svg)
for size in "${sizes[@]}"; do
  strip=()
  for svg in "${tools[@]}"; do
    png="$work/$(basename "$svg" .svg)_$size.png"
    render "$svg" "$size" "$png"
    strip+=("$png")
  done
  write_bmp "$output/tools_$size.bmp" "${strip[@]}"
done

for svg in "$source_dir"/marks/*.svg; do
  name=$(basename "$svg" .svg)
  for size in "${sizes[@]}"; do
    render "$svg" "$size" "$work/$name.png"
    write_bmp "$output/${name}_$size.bmp" "$work/$name.png"
  done
done

for svg in "$source_dir"/icons/*.svg; do
  name=$(basename "$svg" .svg)
  pngs=()
  for size in "${icon_sizes[@]}"; do
    render "$svg" "$size" "$work/${name}_$size.png"
    pngs+=("$work/${name}_$size.png")
  done
  convert "${pngs[@]}" "$output/$name.ico"
done
