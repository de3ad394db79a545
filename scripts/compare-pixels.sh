#!/usr/bin/env bash
# Compares, bit for bit, what two builds of compose_bench make of the benchmark photo and of
# patterns (compose_bench --record): every composition, file image, stretch and turn. Run it
# with the benchmark of a build before a change and of one after it.
# Usage: scripts/compare-pixels.sh OLD_compose_bench.exe NEW_compose_bench.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "${1:?usage: scripts/compare-pixels.sh OLD.exe NEW.exe}")
new=$(realpath "${2:?usage: scripts/compare-pixels.sh OLD.exe NEW.exe}")
source "$root/scripts/build.sh"
"$root/scripts/wine-prefix.sh" "$build_dir/win" >/dev/null
source "$root/scripts/wine-env.sh" "$build_dir/win"
source "$root/scripts/display.sh"
source "$root/scripts/wine-session.sh"
work=$(mktemp -d)
trap 'wine_session_stop; display_stop; rm -rf "$work"' EXIT
display_start single "$build_dir/display"
wine_session_start
photo=$build_dir/bench-photo-24mp.jpg
winpath() { echo "Z:${1//\//\\}"; }
for side in old new; do
  mkdir -p "$work/$side"
  exe=$old
  [ "$side" = new ] && exe=$new
  (cd "$(dirname "$exe")" && "$WINE" "$exe" --record "$(winpath "$work/$side")" "$(winpath "$photo")")
done
count=0 differing=0
for file in "$work"/old/*.bmp; do
  count=$((count + 1))
  name=$(basename "$file")
  if ! cmp -s "$file" "$work/new/$name"; then
    echo "differs: $name"
    differing=$((differing + 1))
  fi
done
echo "$count pictures compared, $differing differing"
[ "$count" -gt 0 ] && [ "$differing" -eq 0 ]
