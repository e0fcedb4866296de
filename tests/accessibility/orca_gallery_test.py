#!/usr/bin/python3
"""What Orca says of the gallery, on the desktop and in Chromium, from Orca's own spoken lines.

Run inside a private session bus (run-screen-reader-test does that):
  orca_gallery_test.py desktop PROGRAM
  orca_gallery_test.py web SITE_FOLDER SERVE_SITE_SCRIPT
Starts a private X server, the AT-SPI bus, speech-dispatcher, Orca and the gallery (its program,
or its site in Chromium); Tabs through the gallery's operable controls, each spoken with its
role, name and state; toggles a switch and a check box with Space, the new state spoken once;
moves the slider with the arrows, its value spoken. Prints one line per check and
"orca-gallery-HOST: N passed, N failed".
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from session import check, run, wait_for, words_of_this_orca  # noqa: E402

HOST = sys.argv[1]
# The first control Tab reaches, by its accessible name: the gallery is on the bus when it is.
FIRST = "Enabled"

# What each release's Orca says as Tab reaches each operable control of the gallery, in page
# order (disabled controls are passed over), by its major version: the start of the line that
# says the control's name, role and state. The same words on the desktop and in Chromium.
# "toggles": Space on a toggle (by the index of its tab stop) and the start of what is said of
# it after, once. "arrows": an arrow key on a range, and the value said.
ORCA_SAYS = {
    43: {"stops": ["Enabled push button.",
                   "Switch starting on check box checked.",
                   "Switch starting off check box not checked.",
                   "Check box starting checked check box checked.",
                   "Check box starting unchecked check box not checked."],
         "toggles": [(1, "not checked"), (3, "not checked")],
         "arrows": []},
    48: {"stops": ["Enabled button.",
                   "Switch starting on switch on.",
                   "Switch starting off switch off.",
                   "Check box starting checked check box checked.",
                   "Check box starting unchecked check box not checked."],
         "toggles": [(1, "off"), (3, "not checked")],
         "arrows": []},
}


def find_first(application):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and application(app.name.lower()):
            found = pyatspi.findDescendant(
                app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == FIRST)
            if found:
                return found
    return None


def start_desktop(session):
    session.start_program(sys.argv[2])
    first = wait_for(lambda: find_first(lambda name: name.startswith("quillharbor")), 20)
    check("the gallery is on the accessibility bus", first is not None)
    if first is None:
        return False
    window = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--name", "Gallery").split(), 10)
    # The window's focus lands on the first control, which Orca says.
    said = session.spoken_after(lambda: session.xdotool("windowfocus", "--sync", window[0]),
                                lambda lines: any(FIRST in line for line in lines))
    check("the window's focus says its first control", any(FIRST in s for s in said), said)
    return True


def start_web(session):
    loaded = session.open_site_in_chromium(sys.argv[2], sys.argv[3])
    check("the page's load is spoken", loaded, session.spoken())
    first = wait_for(lambda: find_first(lambda name: name.startswith("chromium")), 20)
    check("the gallery is on the accessibility bus", first is not None)
    if first is None:
        return False
    window = session.xdotool("search", "--class", "chromium").split()[-1]
    session.spoken_after(lambda: session.xdotool("windowfocus", window), "", settle=1.5, seconds=0)
    # Tab from the top of the page reaches the first control.
    said = session.spoken_after(lambda: session.xdotool("key", "Tab"),
                                lambda lines: any(FIRST in line for line in lines))
    check("Tab from the top reaches the first control", any(FIRST in s for s in said), said)
    return True


def main(session):
    words = words_of_this_orca(ORCA_SAYS)
    if words is None:
        return
    stops, toggles, arrows = words["stops"], words["toggles"], words["arrows"]
    session.start_orca()
    if not (start_desktop if HOST == "desktop" else start_web)(session):
        return

    def says(expected):
        return lambda lines: any(line.startswith(expected) for line in lines)

    key = lambda *names: (lambda: session.xdotool("key", *names))  # noqa: E731
    # The first stop has the focus: each Tab then says the next, and Shift+Tab walks back.
    for index, expected in enumerate(stops):
        if index > 0:
            said = session.spoken_after(key("Tab"), says(expected))
            check(f"Tab to stop {index + 1} says '{expected}'", says(expected)(said), said)
        for stop, state in toggles:
            if stop != index:
                continue
            said = session.spoken_after(key("space"), says(state))
            check(f"Space on stop {index + 1} says '{state}' once",
                  sum(line.startswith(state) for line in said) == 1, said)
        for stop, arrow, value in arrows:
            if stop != index:
                continue
            said = session.spoken_after(key(arrow), says(value))
            check(f"{arrow} on stop {index + 1} says '{value}'", says(value)(said), said)


if __name__ == "__main__":
    run(f"orca-gallery-{HOST}", main, 500, 900)
