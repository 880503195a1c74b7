#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window driven as a person would: menus, Copy, resizing, minimising, closing.
set -uo pipefail
APP=$1 TOPICTEXT=$2
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xclip xwininfo wmctrl import; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x

copy() { e2e_click_control Command1; }

# Copy, then compare the clipboard with the topic's composed text, byte for byte.
expect_copied() {
    copy
    e2e_clipboard >"$E2E_TMP/clip" || e2e_fail "$1: nothing on the clipboard"
    "$TOPICTEXT" "$1" >"$E2E_TMP/want" || e2e_fail "$1: no text"
    cmp "$E2E_TMP/clip" "$E2E_TMP/want" || e2e_fail "$1: the clipboard differs from the composed text"
    e2e_log "copied $1 byte for byte"
}

e2e_start_app "$APP"
[[ $(xdotool getwindowname "$WIN") == "Velmora" ]] || e2e_fail "wrong title"
read -r x y w h < <(e2e_geometry)
[[ "$x $y" == "34 134" ]] || e2e_fail "client area opened at $x,$y"
SIZE="$w $h"
e2e_log "opened at $x,$y size $SIZE"

for key in q2 q5 edres mowt; do
    e2e_choose $key
    expect_copied $key
done

# What the reader types is copied as typed; the next topic discards it.
e2e_click_control Text1
xdotool key ctrl+End
xdotool type --delay 20 "abc"
copy
want=$("$TOPICTEXT" mowt; printf 'abc')
[[ "$(e2e_clipboard)" == "$want" ]] || e2e_fail "an edit was not copied"
e2e_choose edres; expect_copied edres

# The size holds against the window manager: a resize, a maximise by the title bar and by request.
xdotool windowsize "$WIN" 900 600; sleep 0.5
[[ "$(e2e_geometry | cut -d' ' -f3-)" == "$SIZE" ]] || e2e_fail "a resize went through"
wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz; sleep 0.5
[[ "$(e2e_geometry | cut -d' ' -f3-)" == "$SIZE" ]] || e2e_fail "maximising went through"
read -r x y w h < <(e2e_geometry)
xdotool mousemove --sync $((x + 300)) $((y - 8)) click --repeat 2 --delay 80 1; sleep 0.5
[[ "$(e2e_geometry | cut -d' ' -f3-)" == "$SIZE" ]] || e2e_fail "a double click on the title bar maximised"
e2e_log "size held at $SIZE"

# Minimise and restore.
xdotool windowminimize --sync "$WIN"
e2e_wait_for 50 sh -c "xwininfo -id $WIN | grep -q IsUnMapped" || e2e_fail "did not minimise"
wmctrl -i -a "$WIN"
e2e_wait_for 50 sh -c "xwininfo -id $WIN | grep -q IsViewable" || e2e_fail "did not restore"
[[ "$(e2e_geometry | cut -d' ' -f3-)" == "$SIZE" ]] || e2e_fail "restored at another size"
e2e_choose edres; expect_copied edres
e2e_log "minimised and restored"

# The close box ends the program with exit code 0; so does Close.
read -r l r t b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r x y w h < <(e2e_geometry)
xdotool mousemove --sync $((x + w + r - 10)) $((y - t / 2)) click 1
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "the close box ended the program with $code"
e2e_log "close box: exit 0"

e2e_start_app "$APP"
e2e_click_control Command4 # Close
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "Close ended the program with $code"
e2e_log "Close: exit 0"
echo "PASS"
