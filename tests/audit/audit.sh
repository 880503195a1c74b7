#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A reader's whole session under strace: topics chosen, text copied, the style changed, About
# opened, its links clicked and closed, the program closed. Outside its window the program may
# only talk to the X server and start the desktop's address handler, and that with the address
# as one argument and no shell. It writes, creates and removes nothing.
#
# The program audited is the shipped one ($1), as it is; the probe ($3: the same program with a
# test hook) runs first, untraced, to tell where the controls are, and the shipped program's
# windows must then open exactly where the probe's did.
set -uo pipefail
APP=$1 TOPICTEXT=$2 PROBE=$3
source "$(dirname "$0")/../e2e/lib.sh"
for tool in strace openbox xdotool xclip xwininfo; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
strace -f --seccomp-bpf -e trace=getpid -o /dev/null true 2>/dev/null ||
    e2e_skip "strace cannot trace here: $(strace -o /dev/null true 2>&1 | head -1)"
e2e_start_x

# As on a desktop without a session bus: nothing to reach, and nothing may be started for it.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The desktop's handler does nothing here; the trace shows how it was called.
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\nexit 0\n' >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
# Sanitizer build: LeakSanitizer's ptrace would clash with strace's, and report files would be
# writes of their own; any report still ends the program with a failing code.
if [[ -n ${ASAN_OPTIONS-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:log_path=stderr"
    export LSAN_OPTIONS="${LSAN_OPTIONS-}:log_path=stderr"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS-}:log_path=stderr"
fi

e2e_places_from "$PROBE"

FIRST_WEB=http://velmora.example.org/
MAIL=mailto:velmora@example.org
TRACE="$E2E_TMP/trace"
mkdir -p "$TRACE"
# One file a process, so lines of threads never interleave.
e2e_start_app strace -ff -qq --seccomp-bpf -s 4096 -o "$TRACE/pid" \
    -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,socket,socketpair,connect,bind,listen,execve,execveat \
    "$APP"

e2e_choose all
e2e_choose q5
e2e_click_control Command1 # Copy
"$TOPICTEXT" q5 >"$E2E_TMP/want" || e2e_fail "q5: no text"
e2e_clipboard >"$E2E_TMP/clip" || e2e_fail "nothing on the clipboard"
cmp -s "$E2E_TMP/clip" "$E2E_TMP/want" || e2e_fail "Copy did not put the topic's text on the clipboard"
e2e_log "two topics chosen, the second copied"

e2e_click_control Combo1 26 10 # size
e2e_keys ctrl+a
xdotool type --delay 40 "14"
e2e_click_control Combo2 56 10 # family
e2e_keys ctrl+a
xdotool type --delay 40 "DejaVu Serif"
e2e_click_control Check1 7 7 # bold
e2e_click_control Check2 7 7 # italic
e2e_click_control label1 # colour panel
e2e_rect HScroll1
e2e_click_rect $((RECT[2] - 6)) $((RECT[3] / 2)) # red slider's right arrow
e2e_click_control label1
e2e_click_control Command2 # Default
e2e_log "size, family, bold, italic, colour and Default used"

TITLE='^حول البرنامج$'
e2e_click_control Command3 # About
ABOUT=$(timeout 10 xdotool search --sync --onlyvisible --name "$TITLE" | head -1)
[[ -n $ABOUT ]] || e2e_fail "the About window did not open"
sleep 0.3
e2e_place_holds Form2 "$ABOUT"
# A link takes a click once the pointer has moved over it, as a person's would.
click_link() {
    e2e_rect "$1"
    xdotool mousemove --sync $((RECT[0] + 10)) $((RECT[1] + 7)) mousemove_relative --sync 1 0
    sleep 0.2
    xdotool click 1
    sleep 0.2
}
click_link Label4 # the first web address
click_link Label3 # the mail address
xdotool key alt+F4
e2e_wait_for 50 sh -c "! xdotool search --onlyvisible --name '$TITLE'" || e2e_fail "the About window did not close"
e2e_log "About opened, both kinds of link clicked, closed"

e2e_click_control Command4 # Close
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "the program ended with $code; $(tail -3 "$E2E_TMP/app.log")"

# What each process did as the program: a process that became the handler is the handler's
# business from then on.
OWN="$E2E_TMP/own"
HANDLER_CALLS="$E2E_TMP/handler"
: >"$OWN"
: >"$HANDLER_CALLS"
for file in "$TRACE"/pid.*; do
    # strace pads short calls to line up their results; one space is enough to read them.
    sed -E 's/\) +=/) =/' "$file" | awk -v calls="$HANDLER_CALLS" -v program="execve(\"$APP\", " '
        /^execve\(/ && / = 0$/ && index($0, program) != 1 { print >> calls; exit }
        { print }' >>"$OWN"
done
(($(wc -l <"$OWN") > 100)) || e2e_fail "the trace is nearly empty: $(wc -l <"$OWN") lines"

failures=0
violation() {
    echo "FAIL: $1:" >&2
    sed 's/^/    /' >&2
    failures=$((failures + 1))
}

# Opening for writing, whether it succeeded or not; creating, renaming, linking or removing.
grep -E '^(open|openat|openat2)\(' "$OWN" | grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC)' >"$E2E_TMP/writes"
[[ -s $E2E_TMP/writes ]] && violation "files opened for writing" <"$E2E_TMP/writes"
grep -E '^(creat|truncate|mknod|mknodat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir)\(' \
    "$OWN" >"$E2E_TMP/changes"
[[ -s $E2E_TMP/changes ]] && violation "files created, renamed or removed" <"$E2E_TMP/changes"
# Qt makes sure the runtime folder the desktop gave it exists; that is the one creation it may
# ask for, and it must find the folder there.
grep -E '^(mkdir|mkdirat)\(' "$OWN" |
    grep -vxF "mkdir(\"$XDG_RUNTIME_DIR\", 0700) = -1 EEXIST (File exists)" >"$E2E_TMP/folders"
[[ -s $E2E_TMP/folders ]] && violation "folders created" <"$E2E_TMP/folders"

# Sockets: local ones only, and connections to the display alone.
grep -E '^socket\(' "$OWN" | grep -v '^socket(AF_UNIX,' >"$E2E_TMP/sockets"
[[ -s $E2E_TMP/sockets ]] && violation "sockets other than local ones" <"$E2E_TMP/sockets"
display=${DISPLAY#:}
display=${display%%.*}
grep -E '^(connect|bind|listen)\(' "$OWN" |
    grep -vE "^connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=@?\"/tmp/\.X11-unix/X$display\"\}, [0-9]+\) = 0$" \
        >"$E2E_TMP/connections"
[[ -s $E2E_TMP/connections ]] && violation "connections other than the display's" <"$E2E_TMP/connections"
grep -c '^connect(' "$OWN" | grep -qx 0 && violation "no connection to the display was seen" </dev/null

# Programs started: the handler alone, once a click, with the address as its only argument.
grep -E '^execve' "$OWN" | grep -vF "execve(\"$APP\", [\"$APP\"], " >"$E2E_TMP/started"
[[ -s $E2E_TMP/started ]] && violation "programs started as the program itself" <"$E2E_TMP/started"
sed -E 's/^execve\("([^"]*)", \[(.*)\], .*/\1 \2/' "$HANDLER_CALLS" | sort >"$E2E_TMP/handler-args"
handler="$E2E_TMP/bin/xdg-open"
printf '%s "%s", "%s"\n' "$handler" "$handler" "$FIRST_WEB" "$handler" "$handler" "$MAIL" |
    sort >"$E2E_TMP/handler-want"
cmp -s "$E2E_TMP/handler-args" "$E2E_TMP/handler-want" ||
    violation "the handler was not started once a link with the address alone" <"$E2E_TMP/handler-args"

((failures == 0)) || exit 1
e2e_log "$(wc -l <"$OWN") calls audited; the handler started as: $(tr '\n' ';' <"$E2E_TMP/handler-args")"
echo "PASS"
