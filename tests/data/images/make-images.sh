#!/usr/bin/env bash
# Makes the small pictures the codec tests read, with ImageMagick (an encoder other than
# ours), from one pattern the tests compute too:
#   red (x*37+10) % 256, green (y*53+20) % 256, blue ((x+y)*29+30) % 256,
#   alpha (x*60+y*20) % 256 where it is graded, 0 at (0,0) and 255 elsewhere where binary,
#   grey (x*37+y*53+10) % 256 for the grey pictures;
# the lossy picture holds a smooth one instead (red x*16, green y*16, blue 128), which
# lossy coding keeps close.
# Run it again only to change the pictures; the tests do not need ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# pixels WIDTH HEIGHT KIND: ImageMagick's pixel enumeration (kind rgb, rgba, binary, gray,
# graya, smooth).
pixels() {
  awk -v w="$1" -v h="$2" -v kind="$3" 'BEGIN {
    space = (kind == "rgb" || kind == "smooth") ? "srgb" : (kind == "gray") ? "gray" : (kind == "graya") ? "graya" : "srgba"
    printf "# ImageMagick pixel enumeration: %d,%d,255,%s\n", w, h, space
    for (y = 0; y < h; y++) for (x = 0; x < w; x++) {
      r = (x * 37 + 10) % 256; g = (y * 53 + 20) % 256; b = ((x + y) * 29 + 30) % 256
      grey = (x * 37 + y * 53 + 10) % 256; a = (x * 60 + y * 20) % 256
      if (kind == "binary") a = (x == 0 && y == 0) ? 0 : 255
      if (kind == "smooth") printf "%d,%d: (%d,%d,128)\n", x, y, x * 16, y * 16
      else if (kind == "rgb") printf "%d,%d: (%d,%d,%d)\n", x, y, r, g, b
      else if (kind == "gray") printf "%d,%d: (%d)\n", x, y, grey
      else if (kind == "graya") printf "%d,%d: (%d,%d)\n", x, y, grey, a
      else printf "%d,%d: (%d,%d,%d,%d)\n", x, y, r, g, b, a
    }
  }'
}

make() { # KIND WIDTH HEIGHT OUTPUT OPTIONS...
  local kind=$1 width=$2 height=$3 output=$4
  shift 4
  pixels "$width" "$height" "$kind" | convert txt:- -strip "$@" "$output"
}

make rgb 5 3 rgb8.png -define png:color-type=2 -depth 8
make rgb 5 3 png48:rgb16.png
make rgba 5 3 rgba8.png -define png:color-type=6 -depth 8
make rgba 5 3 png64:rgba16.png
make binary 5 3 png8:palette-trns.png
make gray 5 3 gray8.png -define png:color-type=0 -depth 8
make graya 5 3 gray-alpha.png -define png:color-type=4 -depth 8
make rgb 9 9 interlaced.png -define png:color-type=2 -depth 8 -interlace PNG
make rgba 9 9 interlaced-alpha.png -define png:color-type=6 -depth 8 -interlace PNG
make rgb 5 3 png:png-named.jpg -define png:color-type=2 -depth 8
make rgb 5 3 lossless.webp -define webp:lossless=true
make rgba 5 3 lossless-alpha.webp -define webp:lossless=true
make smooth 16 16 lossy.webp -quality 90
make rgb 5 3 rgb8.tif -compress none
# An animation of two frames: the pattern, then black; its first frame is the pattern.
pixels 5 3 rgb | convert txt:- -strip \( -size 5x3 xc:black \) -define webp:lossless=true \
  -loop 0 animated.webp
