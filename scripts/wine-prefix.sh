#!/usr/bin/env bash
# Creates the Wine prefix of a build tree once: Japanese locale, the Japanese font and
# the X11 driver settings the virtual multi-monitor displays need. Usage: wine-prefix.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-env.sh" "$1"

# Without its preloader (Debian package wine64-preloader, which wine64 only suggests) Wine
# cannot keep its fixed addresses free, and about one program start in several thousand
# ends at once with status 1 and no output (see the README).
if [ ! -x "$(dirname "$WINE")/wine64-preloader" ]; then
  echo "wine: $(dirname "$WINE")/wine64-preloader is missing (Debian package wine64-preloader);" \
    "without it Wine programs fail at random" >&2
  exit 1
fi

# The marker names the settings' version: a prefix made with older settings gets them anew.
ready=$WINEPREFIX/.tessera-ready-2
if [ -f "$ready" ]; then exit 0; fi

mkdir -p "$HOME" "$LOCPATH"
if [ ! -d "$LOCPATH/ja_JP.UTF-8" ]; then
  (export LC_ALL=C LANG=C; localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" 2>/dev/null) || [ -d "$LOCPATH/ja_JP.UTF-8" ]
fi

echo "wine: creating the prefix $WINEPREFIX" >&2
(
  unset DISPLAY
  "$WINE" wineboot --init </dev/null >/dev/null 2>&1
  # Without UseXRandR and UseXVidMode set to N Wine reports a single monitor on the dummy
  # Xinerama displays. Managed N: the virtual displays have no window manager, and Wine
  # would wait two seconds for one whenever a top-level window hides. All three are right
  # for the virtual test displays only; run.sh uses a prefix of its own on a real desktop.
  if [ "${TESSERA_REAL_DESKTOP:-0}" != 1 ]; then
    for value in UseXRandR UseXVidMode Managed; do
      "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v "$value" /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
    done
  fi
  "$WINESERVER" -w
)
cp /usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
touch "$ready"
