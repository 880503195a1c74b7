#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pasting into the text box from another program's clipboard, with ctrl+v as a reader would:
# nothing on offer changes nothing; 5 MiB of Arabic, once as one paragraph and once as lines
# ending in CR LF, comes back byte for byte through Copy, and the window keeps answering.
set -uo pipefail
export LC_ALL=C.UTF-8
APP=$1 TOPICTEXT=$2
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xclip xwininfo; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x

ANSWER_TENTHS=1200 # a hang, not a slow paste: slow builds take their time
copy() { e2e_click_control Command1; }
menus_open() { (($(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l) > 1)); }
menus_closed() { ! menus_open; }

# Copies, and waits until the clipboard holds something other than the marker put there first, so
# that what is compared really came from Copy.
copy_to() {
    printf 'before-copy' | xclip -i -selection clipboard
    e2e_wait_for 50 sh -c '[ "$(xclip -o -selection clipboard)" = before-copy ]' || e2e_fail "xclip did not take the clipboard"
    copy
    e2e_wait_for "$ANSWER_TENTHS" sh -c '[ "$(xclip -o -selection clipboard -target UTF8_STRING | head -c 11)" != before-copy ]' ||
        e2e_fail "Copy put nothing on the clipboard"
    e2e_clipboard >"$1" || e2e_fail "the clipboard could not be read"
}

# --- Nothing on offer: a fresh display has no clipboard and no selection owner. ---------------
e2e_start_app "$APP"
e2e_choose edres
e2e_click_control Text1
xdotool key ctrl+v shift+Insert
xdotool click 2
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "a paste with nothing on offer ended the program ($(e2e_exit_code))"
"$TOPICTEXT" edres >"$E2E_TMP/want" || e2e_fail "edres: no text"
copy_to "$E2E_TMP/clip"
cmp -s "$E2E_TMP/clip" "$E2E_TMP/want" || e2e_fail "a paste with nothing on offer changed the text"
e2e_log "ctrl+v, shift+Insert and the middle button with nothing on offer: text unchanged"
e2e_stop_app

# --- 5 MiB of Arabic. -------------------------------------------------------------------------
# Real interpretation texts, whole topics over and over, each ending in CR LF.
for key in q5 q2 mowt edres; do
    "$TOPICTEXT" "$key" || e2e_fail "$key: no text"
    printf '\r\n'
done >"$E2E_TMP/unit"
unit=$(stat -c %s "$E2E_TMP/unit")
for ((i = 0; i < (5 * 1024 * 1024 + unit - 1) / unit; i++)); do cat "$E2E_TMP/unit"; done >"$E2E_TMP/crlf"
tr '\r\n' '  ' <"$E2E_TMP/crlf" >"$E2E_TMP/paragraph" # the same size, no line break

paste_back() {
    local name=$1 text=$E2E_TMP/$1
    e2e_start_app "$APP"
    xclip -i -selection clipboard <"$text"
    e2e_wait_for 100 sh -c "xclip -o -selection clipboard -target UTF8_STRING | cmp -s - '$text'" ||
        e2e_fail "$name: xclip does not offer the text"
    e2e_click_control Text1
    # Where the first menu is, asked before the paste: the program answers nothing during it.
    e2e_rect an
    local started=$SECONDS
    xdotool key ctrl+v
    # The click on the menu bar waits behind the paste; the menu shows once the window answers.
    e2e_click_rect
    e2e_wait_for "$ANSWER_TENTHS" menus_open || e2e_fail "$name: no menu opened after the paste"
    e2e_log "$name ($(stat -c %s "$text") bytes): a menu opened $((SECONDS - started)) s after ctrl+v"
    e2e_keys Escape
    e2e_wait_for 100 menus_closed || e2e_fail "$name: the menu stayed open"
    copy_to "$E2E_TMP/clip"
    cmp -s "$E2E_TMP/clip" "$text" ||
        e2e_fail "$name: Copy gave $(stat -c %s "$E2E_TMP/clip") bytes that differ from the pasted $(stat -c %s "$text")"
    kill -0 "$APP_PID" 2>/dev/null || e2e_fail "$name: the program ended"
    e2e_log "$name: copied back byte for byte"
    e2e_stop_app
}
paste_back paragraph
paste_back crlf
echo "PASS"
