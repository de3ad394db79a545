# Set-up steps that say what they do: one line per step with its time, the step's own
# output in a log, and on failure the log's path and its last lines (the whole log in CI).
# Sourced; defines steps_begin WHO LOG and step NAME COMMAND...

steps_begin() { # WHO LOG
  steps_who=$1
  steps_log=$2
  steps_start=${EPOCHREALTIME//[.,]/}
  mkdir -p "$(dirname "$steps_log")"
  : >"$steps_log"
}

# The time since a moment in microseconds: "4.2 s", or "2 min 05 s" from a minute on.
steps_since() { # MICROSECONDS
  local tenths=$(((${EPOCHREALTIME//[.,]/} - $1) / 100000))
  if [ "$tenths" -lt 600 ]; then
    echo "$((tenths / 10)).$((tenths % 10)) s"
  else
    printf '%d min %02d s\n' $((tenths / 600)) $((tenths / 10 % 60))
  fi
}

# Runs COMMAND with its output in the log. A shell function runs in this shell, so what it
# sets or exports stays set; it must return non-zero itself on failure (set -e does not
# reach inside a command whose status is tested).
step() { # NAME COMMAND...
  local name=$1 begin=${EPOCHREALTIME//[.,]/} status=0
  shift
  printf '%s: %-14s' "$steps_who" "$name"
  printf '\n== %s: %s\n' "$name" "$*" >>"$steps_log"
  "$@" </dev/null >>"$steps_log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    printf '%11s  (%s in all)\n' "$(steps_since "$begin")" "$(steps_since "$steps_start")"
    return 0
  fi
  printf 'FAILED after %s (exit status %d)\n' "$(steps_since "$begin")" "$status"
  if [ -n "${CI:-}" ]; then
    echo "$steps_who: the log $steps_log:" >&2
    cat "$steps_log" >&2
  else
    echo "$steps_who: the log is $steps_log; its last lines:" >&2
    tail -n 25 "$steps_log" | sed 's/^/  /' >&2
  fi
  return "$status"
}
