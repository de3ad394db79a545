#!/usr/bin/env bash
# Draws the small artwork of the creation page with ImageMagick and writes it beside this
# script: the tab close glyph (magenta is transparent), the menu check and radio marks with
# their masks (the mark black on white, the mask white on black), the preview icons and
# the program icon. The files are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"
# A 24-bit BMP without antialiasing (the marks and the glyph keep exact colours).
bmp() { # OUTPUT BACKGROUND DRAWING...
  local output=$1 background=$2
  shift 2
  convert -size 16x16 "xc:$background" +antialias "$@" -type TrueColor "BMP3:$output"
}

bmp close_glyph.bmp magenta -fill none -stroke '#505050' -strokewidth 2 \
  -draw 'line 4,4 11,11' -draw 'line 11,4 4,11'

check='polyline 4,8 6,10 11,5'
bmp menu_check.bmp white -fill none -stroke black -strokewidth 2 -draw "$check"
bmp menu_check_mask.bmp black -fill none -stroke white -strokewidth 2 -draw "$check"
radio='circle 7.5,7.5 7.5,10'
bmp menu_radio.bmp white -fill black -stroke none -draw "$radio"
bmp menu_radio_mask.bmp black -fill white -stroke none -draw "$radio"

# A picture (sky and a hill), a monitor, two monitors side by side.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
picture() { # SIZE OUTPUT
  local s=$1 m=$(($1 - 1))
  convert -size "${s}x${s}" xc:none -fill '#7ab8f0' -stroke '#305070' \
    -draw "rectangle 1,2 $((m - 1)),$((m - 2))" -fill '#58a040' -stroke none \
    -draw "ellipse $((s / 2)),$((m - 2)) $((s / 2)),$((s / 4)) 180,360" -fill '#f0d040' \
    -draw "circle $((s * 3 / 4)),$((s / 3)) $((s * 3 / 4 + s / 10)),$((s / 3))" "png32:$2"
}
monitor() { # SIZE LEFT RIGHT OUTPUT
  local s=$1 l=$2 r=$3 c=$((($2 + $3) / 2))
  convert -size "${s}x${s}" xc:none -fill '#3a6ea5' -stroke '#303030' \
    -draw "rectangle $l,$((s / 8)) $r,$((s * 5 / 8))" -fill '#606060' -stroke none \
    -draw "rectangle $((c - s / 16)),$((s * 5 / 8)) $((c + s / 16)),$((s * 3 / 4))" \
    -draw "rectangle $((c - s / 5)),$((s * 3 / 4)) $((c + s / 5)),$((s * 3 / 4 + s / 16))" "png32:$4"
}
pair() { # SIZE OUTPUT
  local half=$(($1 / 2))
  monitor "$1" 0 $((half - 1)) "$work/a.png"
  monitor "$1" "$half" $(($1 - 1)) "$work/b.png"
  convert "$work/a.png" "$work/b.png" -compose over -composite "png32:$2"
}
picture 16 "$work/source.png"
convert "$work/source.png" icon_source.ico
monitor 16 1 14 "$work/monitor.png"
convert "$work/monitor.png" icon_monitor.ico
pair 16 "$work/pair16.png"
convert "$work/pair16.png" icon_wallpaper.ico
pair 32 "$work/pair32.png"
convert "$work/pair32.png" "$work/pair16.png" main.ico
