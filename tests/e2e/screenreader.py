# SPDX-License-Identifier: MIT
# Reads the program over the accessibility bus as a screen reader does (pyatspi). Commands:
#   names               every shown control that takes the focus has a non-empty Arabic name
#   text FILE           the text box's accessible text equals FILE's text, CR LF read as one break
#   tab NAME...         each Tab key press (sent with xdotool) announces focus on the next NAME
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

ARABIC = re.compile('[\u0621-\u064a]')
# The font list's entries are the installed families' own names, Latin as often as not.
UNNAMED_ROLES = {'list', 'list item'}


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'velmora':
            return app
    fail('the program is not on the accessibility bus')


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def shown_focusable(app):
    for node in nodes(app):
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING) \
                and node.getRoleName() not in UNNAMED_ROLES:
            yield node


def check_names(app):
    count = 0
    for node in shown_focusable(app):
        if not ARABIC.search(node.name or ''):
            fail(f'a {node.getRoleName()} that takes the focus is named {node.name!r}')
        count += 1
    if count < 10:
        fail(f'only {count} controls take the focus')
    print(f'-- {count} controls that take the focus, each named in Arabic')


def text_box(app):
    for node in nodes(app):
        if node.getRoleName() == 'text' and node.getState().contains(pyatspi.STATE_MULTI_LINE):
            return node
    fail('no multi-line text box')


def check_text(app, path):
    with open(path, encoding='utf-8', newline='') as file:
        want = file.read().replace('\r\n', '\n')
    text = text_box(app).queryText()
    got = text.getText(0, text.characterCount)
    if got != want:
        fail(f'the text box reads {len(got)} characters, the topic has {len(want)}; first difference at '
             f'{next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))}')
    print(f'-- the text box reads the topic, {len(got)} characters')


def check_tab(names):
    announced = []

    def on_focus(event):
        if event.detail1 == 1:
            announced.append(event.source.name)

    def press():
        subprocess.run(['xdotool', 'key', 'Tab'], check=True)
        return False

    pyatspi.Registry.registerEventListener(on_focus, 'object:state-changed:focused')
    for i in range(len(names)):
        GLib.timeout_add(500 + 700 * i, press)
    GLib.timeout_add(500 + 700 * len(names) + 1500, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    # A control may be announced more than once (a combo box and its field); order is what counts.
    heard = [name for i, name in enumerate(announced) if i == 0 or announced[i - 1] != name]
    if heard[-len(names):] != names:
        fail(f'Tab announced {heard}, expected {names}')
    print('-- Tab announced: ' + ' > '.join(heard))


def main():
    app = application()
    command = sys.argv[1]
    if command == 'names':
        check_names(app)
    elif command == 'text':
        check_text(app, sys.argv[2])
    elif command == 'tab':
        check_tab(sys.argv[2:])
    else:
        fail('unknown command ' + command)


main()
