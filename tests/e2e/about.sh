#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The About window driven as a person would: opened from the main window, hovered, clicked,
# closed by its close box, while the main window stays exactly as it was.
set -uo pipefail
APP=$1 TOPICTEXT=$2
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xclip xwininfo xprop import compare; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x

e2e_record_launches

about_button() { e2e_click_control Command3; }
copy() { e2e_click_control Command1; }
TITLE='^حول البرنامج$'

# Places inside the About window's client area, set once it is open. SPOT is "X Y", the point
# ($2, $3) of the control named $1.
spot() { e2e_rect "$1" "$ABOUT"; SPOT="$((RECT[0] + $2)) $((RECT[1] + $3))"; }
about_places() {
    spot Label4 10 7; LINK_FIRST=$SPOT # the first web address
    spot Label2 10 7; LINK_SECOND=$SPOT
    spot Label3 10 7; LINK_MAIL=$SPOT
    spot Image1 16 16; PICTURE=$SPOT
    spot Label6 14 7; CREDIT=$SPOT
    # The margin left of the links.
    local x y w h
    read -r x y w h < <(e2e_geometry "$ABOUT")
    BACKGROUND="8 $((h * 2 / 3))"
}

# Counts strongly red and strongly blue pixels of a screen rectangle: prints "reds blues".
count_colours() {
    import -window root -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
        sed -nE 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' | awk '{
        if ($1 >= 200 && $2 <= 80 && $3 <= 80) reds++
        if ($3 >= 200 && $1 <= 80 && $2 <= 80) blues++
    } END { print reds + 0, blues + 0 }'
}

# The colour the link named $1 is drawn in now: red, blue, or mixed/none.
link_colour() {
    local reds blues
    e2e_rect "$1"
    read -r reds blues < <(count_colours "${RECT[@]}")
    if ((reds > 10 && blues == 0)); then echo red
    elif ((blues > 10 && reds == 0)); then echo blue
    else echo "reds=$reds blues=$blues"; fi
}

# Colours of the three links top to bottom, as "first second mail".
links() { echo "$(link_colour Label4) $(link_colour Label2) $(link_colour Label3)"; }

hover() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$ABOUT")
    xdotool mousemove --sync $((x + $1)) $((y + $2))
    xdotool mousemove_relative --sync 1 0
    sleep 0.3
}

expect_links() {
    local now
    now=$(links)
    [[ $now == "$1" ]] || e2e_fail "$2: links are \"$now\", expected \"$1\""
    e2e_log "$2: $now"
}

open_about() {
    about_button
    ABOUT=$(timeout 10 xdotool search --sync --onlyvisible --name "$TITLE" | head -1)
    [[ -n $ABOUT ]] || e2e_fail "the About window did not open"
    sleep 0.3
}

close_box() {
    local l r t b x y w h
    read -r l r t b < <(xprop -id "$ABOUT" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y w h < <(e2e_geometry "$ABOUT")
    xdotool mousemove --sync $((x + w + r - 10)) $((y - t / 2)) click 1
}

about_gone() { ! xdotool search --onlyvisible --name "$TITLE" >/dev/null; }

# The main window's text box inside its frame, and its style controls, as screen crops.
snap_main() {
    e2e_rect Text1
    import -window root -crop "700x235+$((RECT[0] + 4))+$((RECT[1] + 4))" +repage "$E2E_TMP/$1-text.png"
    e2e_rect Frame1
    import -window root -crop "${RECT[2]}x${RECT[3]}+${RECT[0]}+${RECT[1]}" +repage "$E2E_TMP/$1-style.png"
}

differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

e2e_start_app "$APP"
# A topic in the box, as a reader would have it.
e2e_menus
e2e_choose edres
snap_main before

open_about
read -r x y w h < <(e2e_geometry "$ABOUT")
[[ "$x $y $w $h" == "225 268 381 153" ]] || e2e_fail "the About window's client area is $x,$y ${w}x$h"
xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -q "window id" || e2e_fail "the About window stands alone in the taskbar"
# Asked of the window manager: close, but neither minimise nor maximise (functions and
# decorations of the Motif hints), and a size that cannot change.
read -r _ functions decorations _ < <(xprop -id "$ABOUT" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
((functions & 0x20 && !(functions & 0x18) && !(decorations & 0x60))) ||
    e2e_fail "the About window asks for the wrong title bar buttons: $functions $decorations"
actions=$(xprop -id "$ABOUT" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *CLOSE* && $actions != *MAXIMIZE* && $actions != *RESIZE* ]] ||
    e2e_fail "the window manager lets the About window be resized or maximised: $actions"
e2e_log "About window at 225,268 381x153, transient for the main window"
about_places

# The pointer rests outside: all three links blue until it moves over them.
expect_links "blue blue blue" "opened"
hover $LINK_FIRST;  expect_links "red blue blue" "over the first web address"
hover $PICTURE;     expect_links "red blue blue" "then over the picture"
hover $LINK_MAIL;   expect_links "blue blue red" "straight onto the mail address"
hover $CREDIT;      expect_links "blue blue red" "then over the credit line"
hover $LINK_SECOND; expect_links "blue red blue" "over the second web address"
hover $BACKGROUND;  expect_links "blue blue blue" "over the background"

# A click opens the address with the desktop's handler, once per click; the window stays.
hover $LINK_FIRST
e2e_click $LINK_FIRST "$ABOUT"
spot Label4 28 6
e2e_click $SPOT "$ABOUT" # the same link; xdotool waits in vain for a move to where it already is
e2e_click $LINK_MAIL "$ABOUT"
e2e_wait_for 50 test "$(wc -l <"$E2E_TMP/launched")" -ge 3
printf '%s\n' http://velmora.example.org/ http://velmora.example.org/ mailto:velmora@example.org >"$E2E_TMP/want"
cmp -s "$E2E_TMP/launched" "$E2E_TMP/want" || e2e_fail "launched: $(tr '\n' ' ' <"$E2E_TMP/launched")"
about_gone && e2e_fail "a click on a link closed the About window"
e2e_log "links launched in order, window still open"

# The main window takes no input meanwhile: not Copy, not a menu, not its style ticks.
printf 'before-about' | xclip -i -selection clipboard
windows=$(xdotool search --onlyvisible --pid "$APP_PID" | wc -l)
copy
[[ "$(e2e_clipboard)" == before-about ]] || e2e_fail "Copy worked behind the About window"
e2e_click_control an
[[ $(xdotool search --onlyvisible --pid "$APP_PID" | wc -l) == "$windows" ]] || e2e_fail "a menu opened"
e2e_keys Down Return
e2e_click_control Check1 30 7
e2e_click_control Check3 30 7
e2e_keys Escape
about_gone && e2e_fail "Escape closed the About window"
e2e_log "the main window ignored Copy, a menu, the style ticks and keys"

close_box
e2e_wait_for 50 about_gone || e2e_fail "the close box did not close the About window"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the program ended with the About window"
sleep 0.3
snap_main after
# Only the text cursor, which blinks and now sits elsewhere, may differ.
text_diff=$(differing_pixels "$E2E_TMP/before-text.png" "$E2E_TMP/after-text.png")
style_diff=$(differing_pixels "$E2E_TMP/before-style.png" "$E2E_TMP/after-style.png")
((text_diff <= 40)) || e2e_fail "the text box looks different: $text_diff pixels"
((style_diff == 0)) || e2e_fail "the style controls look different: $style_diff pixels"
"$TOPICTEXT" edres >"$E2E_TMP/want" || e2e_fail "edres: no text"
copy
e2e_clipboard >"$E2E_TMP/clip" || e2e_fail "nothing on the clipboard after closing"
cmp -s "$E2E_TMP/clip" "$E2E_TMP/want" || e2e_fail "the main window's text changed"
e2e_log "closed by its close box; text and style as before"

# A second showing starts afresh, whatever the first one left.
open_about
hover $LINK_MAIL;   expect_links "blue blue red" "second showing, over the mail address"
xdotool key alt+F4
e2e_wait_for 50 about_gone || e2e_fail "the system's close command did not close the About window"
open_about
expect_links "blue blue blue" "third showing"
read -r x y w h < <(e2e_geometry "$ABOUT")
[[ "$x $y" == "225 268" ]] || e2e_fail "the third showing opened at $x,$y"
close_box
e2e_wait_for 50 about_gone || e2e_fail "the About window did not close again"
e2e_log "every showing opens blue at its place"
echo "PASS"
