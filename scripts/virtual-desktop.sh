# A virtual multi-monitor desktop with the build tree's Wine session on it, for the scripts
# that run the Windows programs outside the tests. Sourced after build.sh; defines
# virtual_desktop_start LAYOUT (the prefix, its environment, the display, the session) and
# virtual_desktop_stop (ends the session and the display; harmless when nothing started).
source "$tessera_root/scripts/display.sh"
source "$tessera_root/scripts/wine-session.sh"

virtual_desktop_start() { # LAYOUT
  "$tessera_root/scripts/wine-prefix.sh" "$build_dir/win" || return
  source "$tessera_root/scripts/wine-env.sh" "$build_dir/win"
  display_start "$1" "$build_dir/display" || return
  wine_session_start
}

virtual_desktop_stop() {
  wine_session_stop
  display_stop
}
