#!/usr/bin/env bash
# Runs fuzz targets natively with libFuzzer, address and undefined-behaviour sanitizers.
# Usage: scripts/fuzz.sh SECONDS [--runs N] [TARGET...]   (no target: every fuzz/*_fuzz.cpp)
# Each target runs for SECONDS, or until N executions when --runs is given and N comes
# first; the long runs are `scripts/fuzz.sh 3600 --runs 10000000 TARGET`. Each target ends
# with one line: its executions, its time and whether it found a crash. New corpus entries
# go to a scratch folder; crashes are left in build/fuzz/crashes/TARGET. Put an input that
# once crashed a parser into fuzz/corpus/TARGET/ so that every test run replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz.sh SECONDS [--runs N] [TARGET...]}
shift
runs=-1
if [ "${1:-}" = --runs ]; then
  runs=${2:?--runs needs a number}
  shift 2
fi
"$root/scripts/setup.sh"
build=${TESSERA_BUILD_DIR:-$root/build}/fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSERA_FUZZ=ON -DTESSERA_SANITIZE=ON >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
cmake --build "$build" --target "${targets[@]}"
failed=0
for t in "${targets[@]}"; do
  scratch=$build/corpus/$t
  crashes=$build/crashes/$t
  log=$build/$t.log
  mkdir -p "$scratch" "$crashes" "$root/fuzz/corpus/$t"
  if [ "$runs" -gt 0 ]; then echo "== $t for $seconds s or $runs executions"; else echo "== $t for $seconds s"; fi
  status=0
  begun=$SECONDS
  "$build/fuzz/$t" -max_total_time="$seconds" -runs="$runs" -rss_limit_mb=4096 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$scratch" "$root/fuzz/corpus/$t" \
    >"$log" 2>&1 || status=$?
  tail -n 12 "$log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  elapsed=$((SECONDS - begun))
  verdict="no crash"
  [ "$status" -eq 0 ] || { verdict="FOUND A CRASH (exit status $status, see $crashes)"; failed=1; }
  echo "fuzz: $t: ${executions:-?} executions in $elapsed s, $verdict"
done
exit "$failed"
