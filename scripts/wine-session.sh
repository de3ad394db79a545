# A persistent wineserver for one display, detached from the callers' pipes so that CTest
# does not wait for it after every test. Sourced after wine-env.sh; defines
# wine_session_start, wine_session_stop and wine_set_dpi.
#
# - Started with -f in the background, the server could still be setting up its socket when
#   wineboot came; wineboot then started a server of its own (Debian's wineserver wrapper
#   adds -p0: it shuts down whenever no program runs) and ours gave up with status 2.
#   Without -f, wineserver returns only once it accepts clients.
# - A second run on the same build tree (run.sh or a benchmark during test.sh) shared the
#   first run's server and stopped it at its end: wineserver -k ends every process of the
#   prefix, and a test ended that way exits with status 0, 1 or 131 and no more output.
#   So one run owns the prefix at a time; a second one says so and stops.

wine_session_start() {
  local owner_file=$WINEPREFIX.session owner
  if ! (set -o noclobber; echo $$ >"$owner_file") 2>/dev/null; then
    owner=$(cat "$owner_file" 2>/dev/null || true)
    if [ -n "$owner" ] && [ "$owner" != $$ ] && kill -0 "$owner" 2>/dev/null; then
      echo "wine: the prefix $WINEPREFIX is in use by another run (process $owner);" \
        "wait for it or set TESSERA_BUILD_DIR to another folder" >&2
      return 1
    fi
    echo $$ >"$owner_file"  # left behind by a run that was killed
  fi
  # A server left behind by a killed run would carry that run's desktop and monitors.
  "$WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  if ! "$WINESERVER" -p 300 </dev/null >/dev/null 2>&1; then
    echo "wine: the wineserver for $WINEPREFIX did not start" >&2
    rm -f "$owner_file"
    return 1
  fi
  WINE_SESSION=1
  # wineboot brings up the prefix's services and the desktop on the current DISPLAY.
  "$WINE" wineboot </dev/null >/dev/null 2>&1 || true
}

wine_session_stop() {
  [ -n "${WINE_SESSION:-}" ] || return 0
  "$WINESERVER" -k </dev/null >/dev/null 2>&1 || true  # ends the prefix's processes, then waits
  WINE_SESSION=
  rm -f "$WINEPREFIX.session"
}

# The DPI of the session's monitors (96 is 100 %); programs started from now on use it.
wine_set_dpi() { # DPI
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1
}
