#!/usr/bin/env bash
# Checks C and C++ files against the repository's .clang-format and names every file that
# clang-format would change. Usage: check-format.sh [PATH...]
# Without paths: the sources and headers under src/, tests/, bench/ and fuzz/ that git
# knows (tracked, or new and not ignored), or all of them there when this is no git
# checkout; the format test's fixtures and the fuzz corpora are left out. A folder given
# as a path stands for the C and C++ files inside it. Exit status 1 when a file is not
# formatted, 2 when the check itself cannot run. Fix a file with: clang-format -i FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
style=$root/.clang-format
extensions='c|cc|cpp|cxx|h|hh|hpp|hxx|inl'

command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 2; }

sources_in() { # FOLDER...
  find "$@" -type f | grep -E "\.($extensions)\$" || true
}

files=()
if [ $# -gt 0 ]; then
  for path in "$@"; do
    if [ -d "$path" ]; then
      mapfile -t -O "${#files[@]}" files < <(sources_in "$path" | sort)
    elif [ -f "$path" ]; then
      files+=("$path")
    else
      echo "check-format: no such file or folder: $path" >&2
      exit 2
    fi
  done
else
  cd "$root"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    listed=$(git ls-files --cached --others --exclude-standard -- src tests bench fuzz)
  else
    listed=$(find src tests bench fuzz -type f 2>/dev/null || true)
  fi
  # A renamed or deleted file can still be listed by git until the change is staged.
  mapfile -t files < <(grep -E "\.($extensions)\$" <<<"$listed" \
    | grep -vE '^(tests/format|fuzz/corpus)/' | sort -u \
    | while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C or C++ files to check" >&2
  exit 2
fi

# --style=file:PATH: one style for every file, whatever .clang-format lies nearer to it.
unformatted=()
for f in "${files[@]}"; do
  if ! out=$(clang-format --style="file:$style" --dry-run --Werror "$f" 2>&1); then
    if ! grep -q 'clang-format-violations' <<<"$out"; then
      echo "check-format: clang-format failed on $f:" >&2
      echo "$out" >&2
      exit 2
    fi
    unformatted+=("$f")
    echo "not formatted: $f"
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files are not formatted (clang-format -i FILE fixes one)"
  exit 1
fi
echo "check-format: all ${#files[@]} files are formatted"
