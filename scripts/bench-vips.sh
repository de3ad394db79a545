#!/usr/bin/env bash
# Runs the composition benchmark beside vipsthumbnail on the same 24-megapixel photo:
# our whole pipeline (decode, compose on 9600 x 2160, file image, BMP) against a
# cover-resize of the photo to 3840 x 2160 by vipsthumbnail, and against the bare decode of
# the photo. Then decodes the photo saved as PNG and as WebP (by vips) with our decoders and
# with vips. Prints each and the ratios (medians: the machine is shared, so its load counts).
# Usage: scripts/bench-vips.sh   (TESSERA_BUILD_DIR chooses the build tree, as for test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v vipsthumbnail >/dev/null; then
  echo "bench-vips: installing libvips-tools" >&2
  apt-get install -y --no-install-recommends libvips-tools >/dev/null
fi
"$root/scripts/setup.sh"
source "$root/scripts/build.sh"
log=$(mktemp)
build_windows >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
rm -f "$log"
"$root/scripts/wine-prefix.sh" "$build_dir/win"
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/display.sh"
source "$root/scripts/wine-session.sh"
work=$(mktemp -d)
trap 'wine_session_stop; display_stop; rm -rf "$work"' EXIT
display_start single "$build_dir/display"
wine_session_start

# The benchmark makes the photo with our encoder when it is missing; Wine's Z: is /.
photo=$build_dir/bench-photo-24mp.jpg
report=$work/ours.txt
(cd "$build_dir/win/bench" && "$WINE" "$build_dir/win/bench/compose_bench.exe" "Z:${photo//\//\\}") | tee "$report"
ours=$(tr -d '\r' <"$report" | sed -n 's/^median total: \([0-9.]*\) s$/\1/p')
decode=$(tr -d '\r' <"$report" | sed -n 's/^median bare decode: \([0-9.]*\) s$/\1/p')

# Wall time of each vipsthumbnail run; the median counts, as for ours.
walls=()
TIMEFORMAT='%R'
for run in 1 2 3 4 5; do
  wall=$( { time vipsthumbnail "$photo" --size 3840x2160 --smartcrop centre -o "$work/thumb.jpg[Q=90]"; } 2>&1 )
  printf 'vipsthumbnail run %d: %.3f s\n' "$run" "$wall"
  walls+=("$wall")
done
vips=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n 3p)
printf '\nours (whole pipeline, median of 5):        %.3f s\n' "$ours"
printf 'our bare decode of the photo (median of 5): %.3f s\n' "$decode"
printf 'vipsthumbnail (cover-resize, median of 5): %.3f s\n' "$vips"
awk -v o="$ours" -v v="$vips" 'BEGIN { printf "ratio ours / vipsthumbnail:                %.2f\n", o / v }'
awk -v o="$ours" -v d="$decode" 'BEGIN { printf "ratio ours / bare decode:                  %.2f\n", o / d }'

# Decoding alone: the photo as PNG and as lossy WebP, made by vips once; vips decodes each
# fully (its average of every pixel), ours into a 24-bit bitmap.
best_wall() { # COMMAND... : the best wall time of three runs
  local best= wall
  for run in 1 2 3; do
    wall=$( { time "$@" >/dev/null; } 2>&1 )
    if [ -z "$best" ] || awk -v w="$wall" -v b="$best" 'BEGIN { exit !(w < b) }'; then best=$wall; fi
  done
  echo "$best"
}
decode_report=$work/decode.txt
for format in png webp; do
  picture=$build_dir/bench-photo-24mp.$format
  [ -f "$picture" ] || vips copy "$photo" "$picture"
done
(cd "$build_dir/win/bench" && "$WINE" "$build_dir/win/bench/decode_bench.exe" \
  "Z:${build_dir//\//\\}\\bench-photo-24mp.png" "Z:${build_dir//\//\\}\\bench-photo-24mp.webp") | tee "$decode_report"
echo
for format in png webp; do
  ours_decode=$(tr -d '\r' <"$decode_report" | sed -n "s/^best decode $format: \([0-9.]*\) s$/\1/p")
  vips_decode=$(best_wall vips avg "$build_dir/bench-photo-24mp.$format")
  printf '%-4s decode, ours (best of 3): %.3f s   vips avg (best of 3): %.3f s   ratio %.2f\n' \
    "$format" "$ours_decode" "$vips_decode" "$(awk -v o="$ours_decode" -v v="$vips_decode" 'BEGIN { print o / v }')"
done
# The machine's load makes both figures slower; say how busy it was.
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
