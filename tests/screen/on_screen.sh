#!/usr/bin/env bash
# Runs a program the way a user sees it: on a fresh X server (Xvfb, 96 DPI) with the openbox
# window manager, in the given locale, with only the fonts of the given Debian packages.
#   on_screen.sh WORKDIR LOCALE "FONT-PACKAGES" PROGRAM [ARGS...]
# LOCALE is C or a name like de_DE.UTF-8; a locale the system lacks is compiled into WORKDIR
# (from the locales package's sources), so the system's locale settings stay untouched.
set -euo pipefail
work=$1 locale=$2 fontpkgs=$3
shift 3
mkdir -p "$work"
work=$(cd "$work" && pwd)

# Only the fonts' own folders; the system's rules (hinting, aliases) still apply.
dirs=$(dpkg -L $fontpkgs | grep -E '\.(ttf|otf|pfb)$' | xargs -r -n1 dirname | sort -u)
[ -n "$dirs" ] || { echo "no font files in: $fontpkgs" >&2; exit 1; }
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    for d in $dirs; do echo "  <dir>$d</dir>"; done
    echo "  <cachedir>$work/fontcache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} > "$work/fonts.conf"
export FONTCONFIG_FILE="$work/fonts.conf"

# A home of its own: no user fonts, settings or lock files of the person running the tests.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE LC_TIME QT_SCALE_FACTOR QT_FONT_DPI || true

if [ "$locale" != C ] && ! locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/I')"; then
    lang=${locale%%.*}
    charset=${locale#*.}
    mkdir -p "$work/locale"
    [ -d "$work/locale/$locale" ] || localedef -i "$lang" -f "$charset" "$work/locale/$locale"
    export LOCPATH="$work/locale"
fi
export LANG="$locale"
export QT_QPA_PLATFORM=xcb

# The inner part runs on the new display: openbox first, the program once openbox manages.
inner='
openbox --sm-disable >"$ON_SCREEN_WORK/openbox.log" 2>&1 &
wm=$!
# Under a full test run openbox may need many seconds (its first font cache among them); a
# program started before it manages would see windows without frames or focus.
managing=false
for _ in $(seq 1200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then managing=true; break; fi
    kill -0 $wm 2>/dev/null || break
    sleep 0.05
done
if ! $managing; then
    echo "on_screen.sh: openbox did not start managing the display within 60 s:" >&2
    cat "$ON_SCREEN_WORK/openbox.log" >&2
    kill $wm 2>/dev/null
    exit 1
fi
"$@"; rc=$?
if ! kill -0 $wm 2>/dev/null; then
    echo "on_screen.sh: openbox ended while the program ran:" >&2
    cat "$ON_SCREEN_WORK/openbox.log" >&2
    [ $rc -ne 0 ] || rc=1
fi
kill $wm 2>/dev/null; wait $wm 2>/dev/null
exit $rc'
export ON_SCREEN_WORK="$work"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c "$inner" on_screen "$@"
