#!/usr/bin/env bash
# Keeps the catalogue of the interface texts with gettext's own tools. The sources write
# every text the user sees in Japanese inside Tr(...) or TrLater(...); this script collects
# them into the template po/tessera.pot and merges it into each translation po/LANG.po,
# where a translator fills in the new texts (msgstr) and checks the ones marked fuzzy.
#
# Usage: scripts/update-po.sh           update po/tessera.pot and every po/LANG.po
#        scripts/update-po.sh --check   change nothing; fail and name the texts when a
#                                       translation lacks one or is marked fuzzy, or when
#                                       its placeholders differ from the Japanese text's
#
# Texts also come from the version resource (its description, shown by the version dialog)
# and, while code is being converted, from po/pending.pot: the texts of code that does not
# look its texts up yet (none now). Every text may hold the
# placeholders %1 to %9 (Tr(text, values...)); msgfmt --check makes sure that a
# translation keeps them.
#
# A new language: msginit --no-translator -l LANG -i po/tessera.pot -o po/LANG.po, translate
# it, and add the language to kInterfaceLanguages (src/core/text/interface_language.h); the
# build embeds every po/LANG.po.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
for tool in xgettext msgcat msgmerge msgattrib msgfmt; do
  command -v "$tool" >/dev/null || { echo "update-po: $tool is not installed (Debian gettext)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# Runs a gettext tool without its warnings about "\r" (every tool warns about each one,
# and the program's messages break their lines with it) and about the bugs address (the
# template's header is written below).
run() {
  local status=0
  "$@" 2>"$work/warnings" || status=$?
  grep -v -e "should not contain the '\\\\r' escape sequence" -e 'msgid-bugs-address' \
    -e 'Makevars' -e 'MSGID_BUGS_ADDRESS' "$work/warnings" >&2 || true
  return $status
}

# xgettext 0.21 reads L"..." but neither joins L"a" L"b" nor knows LR"(...)": it reads a
# copy of the sources without the L prefix, at the same paths so that locations stay right.
find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort >"$work/files"
while read -r file; do
  mkdir -p "$work/src/$(dirname "$file")"
  sed -E 's/(^|[^A-Za-z0-9_])L(R?")/\1\2/g' "$file" >"$work/src/$file"
done <"$work/files"
(cd "$work/src" && run xgettext --language=C++ --qt --from-code=UTF-8 --keyword= \
  --keyword=Tr --keyword=TrLater --flag=Tr:1:qt-format --flag=TrLater:1:qt-format \
  --add-location=file --sort-by-file --no-wrap -f "$work/files" -o "$work/sources.pot")

# The header (without a date: the template changes only with its texts) and the
# description in the version resource.
comments=$(sed -n 's/^ *VALUE "Comments", "\(.*\)"$/\1/p' src/app/resources/version.rc)
{
  printf '# The texts of Tessera'"'"'s interface, collected by scripts/update-po.sh.\n'
  printf 'msgid ""\nmsgstr ""\n"Project-Id-Version: Tessera\\n"\n"MIME-Version: 1.0\\n"\n'
  printf '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n\n'
  printf '#: src/app/resources/version.rc\n#, qt-format\nmsgid "%s"\nmsgstr ""\n' "$comments"
} >"$work/resources.pot"

inputs=("$work/resources.pot")
if [ -s "$work/sources.pot" ]; then inputs+=("$work/sources.pot"); fi
if [ -f po/pending.pot ]; then inputs+=(po/pending.pot); fi
run msgcat --use-first --no-wrap --add-location=file --sort-by-file -o "$work/tessera.pot" \
  "${inputs[@]}"

if [ $check -eq 0 ]; then
  cp "$work/tessera.pot" po/tessera.pot
  for po in po/*.po; do
    run msgmerge --quiet --update --backup=none --previous --no-wrap --add-location=file \
      --sort-by-file "$po" po/tessera.pot
  done
  exit 0
fi

status=0
for po in po/*.po; do
  run msgmerge --quiet --no-wrap --no-fuzzy-matching -o "$work/merged.po" "$po" "$work/tessera.pot"
  for kind in untranslated only-fuzzy; do
    run msgattrib --$kind --no-obsolete --no-wrap -o "$work/$kind.po" "$work/merged.po"
    if [ -s "$work/$kind.po" ] && grep -q '^#:' "$work/$kind.po"; then
      echo "update-po: $po lacks these translations ($kind); run scripts/update-po.sh" \
        "and translate them:" >&2
      grep -A3 '^#:' "$work/$kind.po" | grep -v '^--$' >&2
      status=1
    fi
  done
  run msgfmt --check -o /dev/null "$work/merged.po" || status=1
done
exit $status
