#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The font controls and the colour panel under real input, checked on the screen's pixels.
set -uo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xwininfo import convert; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x

M=20 # the menu bar's height: controls sit below it
TEXT="$E2E_TMP/text.png"
text_shot() { e2e_shot "$TEXT" 10 $((M + 25)) 700 230; }
ink() { text_shot; e2e_count_colour "$TEXT" "$@"; }
preview() { read -r x y w h < <(e2e_geometry); e2e_pixel $((x + 342 + 14 + 28)) $((y + M + 268 + 16 + 20)); }

e2e_start_app "$APP"
e2e_choose 2 20 # q5, the longest text

# A size typed with the keyboard applies at once.
small=$(ink 0 0 255)
e2e_click 520 $((M + 294))
e2e_keys ctrl+a
xdotool type --delay 60 "20"; sleep 0.3
large=$(ink 0 0 255)
e2e_log "blue ink at 8 points: $small, at 20 points: $large"
((large > small * 2)) || e2e_fail "typing 20 into the size box did not enlarge the text"

# Bold thickens the strokes.
e2e_click 523 $((M + 319))
bold=$(ink 0 0 255)
e2e_log "blue ink in bold: $bold"
((bold * 10 > large * 11)) || e2e_fail "ticking bold did not embolden the text"

# The colour button opens the panel over the font controls; its preview is blue.
e2e_click 630 $((M + 288))
[[ "$(preview)" == "0 0 255" ]] || e2e_fail "the panel's preview is not showing: $(preview)"

# One click on the red slider's right arrow: red 10, in the preview and in the text at once.
e2e_click $((342 + 80 + 129 - 6)) $((M + 268 + 12 + 7))
[[ "$(preview)" == "10 0 255" ]] || e2e_fail "an arrow click gave the preview $(preview)"
mixed=$(ink 10 0 255)
((mixed > large)) || e2e_fail "the text did not take the colour (10, 0, 255): $mixed pixels"
e2e_log "arrow click: preview and text (10, 0, 255)"

# Dragging the green thumb changes nothing until it is released.
read -r x y w h < <(e2e_geometry)
gy=$((y + M + 268 + 28 + 7))
xdotool mousemove --sync $((x + 342 + 80 + 18)) $gy mousedown 1
xdotool mousemove --sync $((x + 342 + 80 + 60)) $gy; sleep 0.3
[[ "$(preview)" == "10 0 255" ]] || e2e_fail "the preview changed during the drag: $(preview)"
during=$(ink 10 0 255)
((during == mixed)) || e2e_fail "the text changed during the drag"
xdotool mouseup 1; sleep 0.3
read -r r g b < <(preview)
[[ $r == 10 && $b == 255 && $g -gt 0 ]] || e2e_fail "the release gave the preview $r $g $b"
after=$(ink "$r" "$g" "$b")
((after > large)) || e2e_fail "the text did not follow the preview ($r, $g, $b)"
e2e_log "drag: nothing while dragging, ($r, $g, $b) on release"

# The button hides the panel again; the colour stays.
e2e_click 630 $((M + 288))
[[ "$(preview)" != "$r $g $b" ]] || e2e_fail "the panel did not hide"
(($(ink "$r" "$g" "$b") > large)) || e2e_fail "hiding the panel changed the text colour"

# Default: blue, 8 points, no bold.
e2e_click 630 $((M + 316))
back=$(ink 0 0 255)
e2e_log "after Default: blue ink $back"
((back * 10 < small * 13 && back * 10 > small * 7)) || e2e_fail "Default did not bring back the start style"
echo "PASS"
