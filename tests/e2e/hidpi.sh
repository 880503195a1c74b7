#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window at a scale factor of 2: twice the size with the same layout, text drawn at the
# screen's density, a window icon large enough not to be blown up, and clicks landing where the
# controls are drawn.
set -uo pipefail
APP=$1 TOPICTEXT=$2
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xclip xwininfo xprop import convert compare; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
SHOT=$E2E_TMP/hidpi.png
rm -f "$PWD/hidpi-failed.png"
# A failure keeps the screenshot beside the test's output, where it can be looked at.
shot_fail() {
    cp "$SHOT" "$PWD/hidpi-failed.png" 2>/dev/null && echo "screenshot: $PWD/hidpi-failed.png" >&2
    e2e_fail "$@"
}
client_shot() {
    local x y w h
    read -r x y w h < <(e2e_geometry)
    import -window root -crop "${w}x$h+$x+$y" +repage "$1"
}
# The run of pure white along one row or column of an image through a point inside it: "FIRST LAST".
white_run() { # image, crop, position along the line, x|y
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -v pos="$3" -v axis="$4" '
        NR > 1 { split($1, a, /[,:]/); white[axis == "x" ? a[1] : a[2]] = ($0 ~ /#FFFFFF/) }
        END { if (!white[pos]) { print "none"; exit } s = pos; while (white[s - 1]) s--
              e = pos; while (white[e + 1]) e++; print s, e }'
}
# Width and height of the ink of a caption: the crop less its plain surroundings.
ink() { convert "$1" -crop "$2" +repage -fuzz 30% -trim -format '%w %h' info:; }
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }

e2e_start_x 2000x1400x24

# At scale 1, for the size of the text and the places of the controls to compare with.
e2e_start_app "$APP"
read -r x y w h < <(e2e_geometry)
[[ "$w $h" == "734 365" ]] || e2e_fail "at scale 1 the window is ${w}x$h"
client_shot "$E2E_TMP/scale1.png"
e2e_rect Text1 "$WIN"; BOX=("${RECT[@]}")
e2e_rect Command1 "$WIN"; COPY=("${RECT[@]}")
e2e_rect Command4 "$WIN"; CLOSE=("${RECT[@]}")
e2e_topic_place edres; e2e_rect "$TOPIC_MENU" "$WIN"; MENU=("${RECT[@]}")
e2e_stop_app

S=2
e2e_start_app env QT_SCALE_FACTOR=$S "$APP"
read -r x y w h < <(e2e_geometry)
client_shot "$SHOT"
[[ "$w $h" == "$((734 * S)) $((365 * S))" ]] || shot_fail "at scale $S the window is ${w}x$h"
e2e_log "window ${w}x$h"

# The reading box, inside a 1 px frame, is white from its frame to its frame, or on the right to
# the 14 px scroll bar when that shows. Every edge scales: looked for where scale 1 put it, times S.
read -r bx by bw bh <<<"${BOX[*]}"
read -r left right < <(white_run "$SHOT" "${w}x1+0+$(((by + bh / 2) * S))" $(((bx + bw / 2) * S)) x)
read -r top bottom < <(white_run "$SHOT" "1x$h+$(((bx + bw / 2) * S))+0" $(((by + bh / 2) * S)) y)
near "$left" $(((bx + 1) * S)) && { near "$right" $(((bx + bw - 1) * S - 1)) || near "$right" $(((bx + bw - 15) * S - 1)); } &&
    near "$top" $(((by + 1) * S)) && near "$bottom" $(((by + bh - 1) * S - 1)) ||
    shot_fail "the reading box is white over x $left..$right, y $top..$bottom"
e2e_log "reading box at x $left..$right, y $top..$bottom"

# The Copy caption: twice as large, and drawn at the screen's density rather than a 1x drawing
# doubled, which would leave every 2x2 block of pixels one colour.
# The caption's crop: the button less its 6 px edges and 5 px above and below.
read -r cx cy cw ch <<<"${COPY[*]}"
read -r w1 h1 < <(ink "$E2E_TMP/scale1.png" "$((cw - 12))x$((ch - 10))+$((cx + 6))+$((cy + 5))")
caption_crop="$(((cw - 12) * S))x$(((ch - 10) * S))+$(((cx + 6) * S))+$(((cy + 5) * S))"
read -r w2 h2 < <(ink "$SHOT" "$caption_crop")
((w2 >= 2 * w1 - 3 && w2 <= 2 * w1 + 3 && h2 >= 2 * h1 - 3 && h2 <= 2 * h1 + 3)) ||
    shot_fail "the Copy caption is ${w2}x$h2 at scale $S, ${w1}x$h1 at scale 1"
convert "$SHOT" -crop "$caption_crop" +repage "$E2E_TMP/caption.png"
convert "$E2E_TMP/caption.png" -sample 50% -sample 200% "$E2E_TMP/doubled.png"
detail=$(compare -metric AE "$E2E_TMP/caption.png" "$E2E_TMP/doubled.png" null: 2>&1)
((${detail%%.*} > 100)) || shot_fail "the Copy caption looks like a 1x drawing blown up ($detail pixels of detail)"
e2e_log "caption ${w2}x$h2 (${w1}x$h1 at scale 1), $detail pixels finer than 2x2"

# The window icon offers an image big enough for a dense title bar and task switcher.
largest=$(xprop -id "$WIN" -notype _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tail -1)
((${largest:-0} >= 64)) || e2e_fail "the largest window icon is ${largest:-none} px"
e2e_log "window icon up to $largest px"

# Clicks at the scaled places reach the controls: the first menu, then Copy. The places are those
# scale 1 had, times S, in the middle of each control.
centre() { local r=("$@"); echo $(((r[0] * 2 + r[2]) * S / 2)) $(((r[1] * 2 + r[3]) * S / 2)); }
e2e_click $(centre "${MENU[@]}")
for ((i = 0; i < TOPIC_PLACE; i++)); do xdotool key Down; done
e2e_keys Return
e2e_click $(centre "${COPY[@]}")
e2e_clipboard >"$E2E_TMP/clip" || shot_fail "nothing on the clipboard"
"$TOPICTEXT" edres >"$E2E_TMP/want" || e2e_fail "no text for edres"
cmp -s "$E2E_TMP/clip" "$E2E_TMP/want" || shot_fail "the clipboard differs from the chosen topic"
e2e_log "menu and Copy reached at scale $S"

e2e_click $(centre "${CLOSE[@]}")
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "Close ended the program with $code"
echo "PASS"
