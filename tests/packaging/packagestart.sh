#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program from the package, extracted on its own away from the build tree, starts and draws
# its window; the desktop can match that window to the launcher entry; Close ends it cleanly.
# The probe ($3, the program with a test hook) runs first to tell where the controls are.
set -uo pipefail
OUT=$1 EXE=$2 PROBE=$3
source "$(dirname "$0")/../e2e/lib.sh"
for tool in dpkg-deb openbox xdotool xprop xwininfo import; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
shopt -s nullglob
debs=("$OUT"/*.deb)
((${#debs[@]} == 1)) || e2e_fail "expected one package in $OUT, found ${#debs[@]}"
ROOT=$E2E_TMP/root
dpkg-deb -x "${debs[0]}" "$ROOT" || e2e_fail "the package does not extract"
cd "$E2E_TMP" || e2e_fail "no scratch folder"

e2e_start_x
e2e_places_from "$PROBE"
e2e_start_app "$ROOT/usr/bin/$EXE"
read -r x y w h < <(e2e_geometry)
[[ "$w $h" == "734 365" ]] || e2e_fail "the window opened at ${w}x$h"

# The first frame is drawn: the reading box stands out from the window around it.
# The box's middle against the window's face just below it.
e2e_rect Text1
box=$(e2e_pixel $((RECT[0] + RECT[2] / 2)) $((RECT[1] + RECT[3] / 2)))
face=$(e2e_pixel $((RECT[0] + RECT[2] / 2)) $((RECT[1] + RECT[3] + 3)))
[[ -n $box && "$box" != "$face" ]] || e2e_fail "nothing drawn: box $box, window $face"
e2e_log "first frame drawn: box $box, window $face"

# Docks match windows to launchers by WM_CLASS.
desktop=("$ROOT"/usr/share/applications/*.desktop)
wmclass=$(grep -m1 '^StartupWMClass=' "${desktop[0]}" | cut -d= -f2-)
class=$(xprop -id "$WIN" WM_CLASS | sed 's/.*, "\(.*\)"/\1/')
[[ -z $wmclass || "$class" == "$wmclass" ]] || e2e_fail "WM_CLASS is '$class', the launcher expects '$wmclass'"

e2e_click_control Command4 # Close
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "Close ended the packaged program with $code"
echo "PASS"
