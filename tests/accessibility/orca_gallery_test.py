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
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from session import check, run, wait_for, words_of_this_orca  # noqa: E402

HOST = sys.argv[1]
# The first control Tab reaches, by its accessible name: the gallery is on the bus when it is.
FIRST = "Enabled"

# What each release's Orca says as Tab reaches each operable control of the gallery, in page
# order (disabled controls are passed over), by its major version and the host: the start of
# each line that says the control's name, role and state (a stop of several lines: each said).
# Chromium gives a switch its own role; Qt 6.4 (Debian 12) has none, and the desktop's switch
# is a check box there.
# "toggles": Space on a toggle (by the index of its tab stop) and the start of what is said of
# it after, once. "arrows": an arrow key on a range, and the value said.
CHECK_BOXES = ["Check box starting checked check box checked.",
               "Check box starting unchecked check box not checked."]
SLIDERS = ["Slider starting value 0 slider 0.", "Slider starting value 50 of 100 slider 50.",
           "Slider starting value 100 slider 100."]
# Orca 48 in Chromium, as heard on Debian 13: a switch's state before its role, a radio
# button's on the line of its name, and a range's value then a percentage.
WEB_48 = {"stops": ["Enabled button.",
                    "Switch starting on on switch.",
                    "Switch starting off off switch."] + CHECK_BOXES
          + ["Radio button starting checked selected radio button.",
             "Slider starting value 0 horizontal slider 0 0 percent.",
             "Slider starting value 50 of 100 horizontal slider 50 50 percent.",
             "Slider starting value 100 horizontal slider 100 100 percent.",
             "Page indicator starting page 1 of 4 horizontal slider Page 1 of 4 0 percent.",
             "Page indicator starting page 4 of 4 horizontal slider Page 4 of 4 100 percent.",
             "Picture button starting enabled button."],
          "toggles": [],
          # An arrow on the slider was heard once in four runs on Debian 13: with the focus
          # given through AT-SPI, Orca 48 mostly stays silent after the key (not even a
          # caret's move). The browser test holds the keys' values in Chromium.
          "arrows": []}
ORCA_SAYS = {
    43: {"desktop": {"stops": ["Enabled push button.",
                               "Switch starting on check box checked.",
                               "Switch starting off check box not checked."] + CHECK_BOXES
                     + [("Radio button starting checked.", "selected radio button"),
                        ("Radio button starting unchecked.", "not selected radio button")]
                     + SLIDERS
                     + ["Page indicator starting page 1 of 4 slider 1.",
                        "Page indicator starting page 4 of 4 slider 4.",
                        "Picture button starting enabled push button."],
                     "toggles": [(1, "not checked"), (3, "not checked")],
                     "arrows": [(7, "Right", "1")]},
         "web": {"stops": ["Enabled push button.",
                           "Switch starting on switch on.",
                           "Switch starting off switch off."] + CHECK_BOXES
                 + [("Radio button starting checked.", "selected radio button"),
                    "Slider starting value 0 horizontal slider 0.",
                    "Slider starting value 50 of 100 horizontal slider 50.",
                    "Slider starting value 100 horizontal slider 100.",
                    "Page indicator starting page 1 of 4 horizontal slider Page 1 of 4.",
                    "Page indicator starting page 4 of 4 horizontal slider Page 4 of 4.",
                    "Picture button starting enabled push button."],
                 # Space on a control given the focus this way is not always spoken by Orca 43
                 # (it is when Tab brings the focus): toggles are heard on the desktop.
                 "toggles": [],
                 "arrows": [(6, "Right", "1")]}},
    # Orca 48 says a slider's value and then a percentage, and a radio button's state on the
    # line of its name; a switch is a check box on the desktop (Qt has no switch role).
    48: {"desktop": {"stops": ["Enabled button.",
                               "Switch starting on check box checked.",
                               "Switch starting off check box not checked."] + CHECK_BOXES
                     + ["Radio button starting checked selected radio button.",
                        "Radio button starting unchecked not selected radio button.",
                        "Slider starting value 0 slider 0 0 percent.",
                        "Slider starting value 50 of 100 slider 50 50 percent.",
                        "Slider starting value 100 slider 100 100 percent.",
                        "Page indicator starting page 1 of 4 slider 1 25 percent.",
                        "Page indicator starting page 4 of 4 slider 4 100 percent.",
                        "Picture button starting enabled button."],
                     "toggles": [(1, "not checked"), (3, "not checked")],
                     "arrows": [(7, "Right", "1")]},
         "web": WEB_48},
}


# How long to listen on after each key: a reader busy speaking may take a key it has not yet
# answered for two.
SETTLE = 2.5


def stop_name(stop):
    """The accessible name a stop's words start with: up to the role Orca says after it."""
    line = stop if isinstance(stop, str) else stop[0]
    # What each release says after the name: the role and the state, in either order.
    after = re.search(r" (?:(?:on|off) switch|switch \w+|(?:not )?selected radio button|"
                      r"(?:push )?button|check box .*|horizontal slider .*)\.$", line)
    return line[: after.start()] if after else line.rstrip(".")


def focus(name):
    """Gives the focus to the gallery's control named `name` through AT-SPI."""
    def act():
        control = None
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower().startswith("chromium"):
                control = pyatspi.findDescendant(
                    app, lambda n: n.name == name and n.getState().contains(pyatspi.STATE_FOCUSABLE))
        if control is None:
            raise RuntimeError(f"no focusable control named '{name}'")
        control.queryComponent().grabFocus()
    return act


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
    window = wait_for(
        lambda: session.xdotool("search", "--onlyvisible", "--name", "Gallery").split(), 10)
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
    # The page is busy (aria-busy) until its module has taken over the first frame, which
    # makes its nodes its own: the walk waits for that.
    def busy():
        node = first
        while node is not None and node.getRole() != pyatspi.ROLE_DOCUMENT_WEB:
            if node.getState().contains(pyatspi.STATE_BUSY):
                return True
            node = node.parent
        return False
    taken_over = wait_for(lambda: not busy(), 30)
    check("the module takes the page over", taken_over)
    window = session.xdotool("search", "--class", "chromium").split()[-1]
    session.spoken_after(lambda: session.xdotool("windowfocus", window), "", settle=3, seconds=0)
    said = session.spoken_after(focus(FIRST), lambda lines: any(FIRST in line for line in lines),
                                settle=SETTLE)
    check("the first control, focused, is spoken", any(FIRST in s for s in said), said)
    return True


def main(session):
    words = words_of_this_orca(ORCA_SAYS)
    if words is None:
        return
    words = words[HOST]
    stops, toggles, arrows = words["stops"], words["toggles"], words["arrows"]
    session.start_orca()
    if not (start_desktop if HOST == "desktop" else start_web)(session):
        return

    def says(expected):
        if isinstance(expected, tuple):
            return lambda lines: all(says(line)(lines) for line in expected)
        return lambda lines: any(line.startswith(expected) for line in lines)

    key = lambda *names: (lambda: session.xdotool("key", *names))  # noqa: E731
    # The first stop has the focus; each Tab then says the next. In Chromium, where Tab starts
    # from wherever Orca's reading position last was, each control is given the focus as a
    # reader's "focus here" would, in page order (tests/web/gallery.test.mjs holds the page's
    # Tab order to the same order).
    for index, expected in enumerate(stops):
        if index > 0:
            move = key("Tab") if HOST == "desktop" else focus(stop_name(expected))
            said = session.spoken_after(move, says(expected), settle=SETTLE)
            words = expected if isinstance(expected, str) else " / ".join(expected)
            how = "Tab" if HOST == "desktop" else "The focus"
            check(f"{how} to stop {index + 1} says '{words}'", says(expected)(said), said)
        for stop, state in toggles:
            if stop != index:
                continue
            said = session.spoken_after(key("space"), says(state), settle=SETTLE)
            check(f"Space on stop {index + 1} says '{state}' once",
                  sum(line.startswith(state) for line in said) == 1, said)
        for stop, arrow, value in arrows:
            if stop != index:
                continue
            said = session.spoken_after(key(arrow), says(value), settle=SETTLE)
            check(f"{arrow} on stop {index + 1} says '{value}'", says(value)(said), said)


if __name__ == "__main__":
    run(f"orca-gallery-{HOST}", main, 500, 900)
