#!/usr/bin/env bash
# Puts the portable release together: both programs (stripped), the Japanese README, the
# licences and, when the user guides exist, the Japanese and the English guide as Markdown
# and as HTML with the pictures they show, all in one folder tessera-VERSION inside the
# zip. Text files get Windows line breaks and a UTF-8 signature, so that Notepad shows
# them right.
# Usage: make-zip.sh SOURCE-DIR TESSERA-EXE CLI-EXE VERSION ZIP [STRIP]
set -euo pipefail
source_dir=$1 app=$2 cli=$3 version=$4 zip=$5 strip=${6:-}
name=tessera-$version
work=$(dirname "$zip")/package
rm -rf "$work"
stage=$work/$name
mkdir -p "$stage"

cp "$app" "$stage/tessera.exe"
cp "$cli" "$stage/tessera-cli.exe"
if [ -n "$strip" ]; then "$strip" --strip-unneeded "$stage/tessera.exe" "$stage/tessera-cli.exe"; fi

# UTF-8 signature and CR LF line breaks; @VERSION@ becomes the version.
windows_text() { # FROM TO
  { printf '\xEF\xBB\xBF'; sed -e "s/@VERSION@/$version/g" -e 's/\r$//' -e 's/$/\r/' "$1"; } >"$2"
}
windows_text "$source_dir/packaging/README.txt" "$stage/README.txt"
windows_text "$source_dir/LICENSE" "$stage/LICENSE.txt"
windows_text "$source_dir/THIRD-PARTY-NOTICES.txt" "$stage/THIRD-PARTY-NOTICES.txt"

docs=$source_dir/docs
for guide in guide.ja.md guide.md; do
  if [ -f "$docs/$guide" ]; then cp "$docs/$guide" "$stage/"; fi
done
# The guide as HTML, with the pictures it shows at the same relative paths.
render_guide() { # MARKDOWN HTML LANGUAGE
  [ -f "$docs/$1" ] || return 0
  title=$(sed -n 's/^# *//p' "$docs/$1" | head -n1 | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g')
  {
    printf '<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n' "$3"
    printf '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
    printf '<title>%s</title>\n<style>\n' "${title:-Tessera}"
    cat "$source_dir/packaging/guide.css"
    printf '</style>\n</head>\n<body>\n'
    cmark --unsafe "$docs/$1"
    printf '</body>\n</html>\n'
  } >"$stage/$2"
  { grep -o 'src="[^":]*"' "$stage/$2" || true; } | sed 's/^src="//; s/"$//' | sort -u |
    while read -r picture; do
      if [ -f "$docs/$picture" ]; then
        mkdir -p "$stage/$(dirname "$picture")"
        cp "$docs/$picture" "$stage/$picture"
      fi
    done
}
# The help opens the one in the interface's language.
render_guide guide.ja.md guide.html ja
render_guide guide.md guide.en.html en

# A fixed time stamp: the same inputs give the same zip.
rm -f "$zip"
(cd "$work" && cmake -E tar cf "$zip" --format=zip --mtime="2026-01-01 00:00:00" -- "$name")
