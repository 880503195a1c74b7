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

TEXT="$E2E_TMP/text.png"
# The text box less its frame's edges and its scroll bar.
text_shot() { import -window root -crop "700x230+$((TEXT_BOX[0] + 8))+$((TEXT_BOX[1] + 5))" +repage "$TEXT"; }
ink() { text_shot; e2e_count_colour "$TEXT" "$@"; }
# The middle of the panel's colour preview.
preview() { e2e_pixel $((SWATCH[0] + SWATCH[2] / 2)) $((SWATCH[1] + SWATCH[3] / 2)); }

e2e_start_app "$APP"
e2e_rect Text1; TEXT_BOX=("${RECT[@]}")
e2e_rect Picture4; SWATCH=("${RECT[@]}")
e2e_choose q5 # the longest text

# A size typed with the keyboard applies at once.
small=$(ink 0 0 255)
e2e_click_control Combo1 26 10 # the size box's field
e2e_keys ctrl+a
xdotool type --delay 60 "20"; sleep 0.3
large=$(ink 0 0 255)
e2e_log "blue ink at 8 points: $small, at 20 points: $large"
((large > small * 2)) || e2e_fail "typing 20 into the size box did not enlarge the text"

# Bold thickens the strokes.
e2e_click_control Check1 7 7
bold=$(ink 0 0 255)
e2e_log "blue ink in bold: $bold"
((bold * 10 > large * 11)) || e2e_fail "ticking bold did not embolden the text"

# The colour button opens the panel over the font controls; its preview is blue.
e2e_click_control label1
[[ "$(preview)" == "0 0 255" ]] || e2e_fail "the panel's preview is not showing: $(preview)"

# One click on the red slider's right arrow: red 10, in the preview and in the text at once.
e2e_rect HScroll1
e2e_click_rect $((RECT[2] - 6)) $((RECT[3] / 2))
[[ "$(preview)" == "10 0 255" ]] || e2e_fail "an arrow click gave the preview $(preview)"
mixed=$(ink 10 0 255)
((mixed > large)) || e2e_fail "the text did not take the colour (10, 0, 255): $mixed pixels"
e2e_log "arrow click: preview and text (10, 0, 255)"

# Dragging the green thumb changes nothing until it is released.
e2e_rect HScroll2
gy=$((RECT[1] + RECT[3] / 2))
xdotool mousemove --sync $((RECT[0] + 18)) $gy mousedown 1
xdotool mousemove --sync $((RECT[0] + 60)) $gy; sleep 0.3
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
e2e_click_control label1
[[ "$(preview)" != "$r $g $b" ]] || e2e_fail "the panel did not hide"
(($(ink "$r" "$g" "$b") > large)) || e2e_fail "hiding the panel changed the text colour"

# Default: blue, 8 points, no bold.
e2e_click_control Command2 # Default
back=$(ink 0 0 255)
e2e_log "after Default: blue ink $back"
((back * 10 < small * 13 && back * 10 > small * 7)) || e2e_fail "Default did not bring back the start style"
echo "PASS"
