#!/usr/bin/env sh
# Compiles a translation for the build: msgfmt --check, which refuses a translation whose
# placeholders differ from its Japanese text. Its warnings about "\r" are left out: the
# program's messages break their lines with it, and msgfmt warns about every one.
# Usage: compile-catalogue.sh MSGFMT PO MO
msgfmt=$1 po=$2 mo=$3
warnings=$(mktemp)
status=0
"$msgfmt" --check -o "$mo" "$po" 2>"$warnings" || status=$?
grep -v "should not contain the '\\\\r' escape sequence" "$warnings" >&2
rm -f "$warnings"
exit $status
