#!/usr/bin/python3
"""What Orca says of quillharbor on an X desktop, from Orca's own spoken lines.

Run inside a private session bus (run-screen-reader-test does that): starts a private X
server, the AT-SPI bus, speech-dispatcher and Orca, then the program; gives the window the
focus and taps the button with Space, Return and the mouse. Prints one line per check and
"orca-desktop: N passed, N failed".
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from session import check, run, wait_for, words_of_this_orca  # noqa: E402

PROGRAM = sys.argv[1]
BUTTON = "Tap to count"
HINT = "Counts every tap you make."

# What each release's Orca says, by its major version: the wording changes between releases, and
# under Debian 12's Qt 6.4 a heading carries no level; how often a count is said does not change.
# "headings": the start of what Orca says of each heading's object, reached by flat review.
ORCA_SAYS = {
    43: {"focus": ["Quillharbor frame.", f"{BUTTON} push button.", HINT],
         "tap": "{caption}",
         "headings": ["Welcome to Quillharbor heading.", "A calm place to begin heading."]},
    48: {"focus": ["Quillharbor frame", f"{BUTTON} button.", HINT],
         "tap": "{caption} button.",
         "headings": ["heading 1", "heading 2"]},
}
def find_button():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quillharbor":
            # The counter, by its accessible name.
            return pyatspi.findDescendant(
                app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == BUTTON)
    return None


def main(session):
    says = words_of_this_orca(ORCA_SAYS)
    if says is None:
        return
    session.start_orca()
    session.start_program(PROGRAM)
    button = wait_for(find_button, 20)
    check("the program's button is on the accessibility bus", button is not None)
    if button is None:
        return
    window = wait_for(lambda: session.xdotool("search", "--name", "^Quillharbor$").split(), 10)

    said = session.spoken_after(lambda: session.xdotool("windowfocus", "--sync", window[0]),
                                HINT)
    check("the window's focus says the window, then the button and its hint",
          said[-3:] == says["focus"], said)

    # Flat review up from the button, a line at a time (keypad 7), and the object there
    # (Orca+keypad 5): the subheading, then the heading, each with its role and level.
    for line, expected in reversed(list(enumerate(says["headings"]))):
        def heard(lines, expected=expected):
            return any(s.startswith(expected) for s in lines)
        said = session.spoken_after(
            lambda: session.xdotool("key", "KP_Home", "Insert+KP_Begin"), heard, settle=0.3)
        check(f"flat review on heading {line + 1} says '{expected}'", heard(said), said)

    extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    centre = (str(extents.x + extents.width // 2), str(extents.y + extents.height // 2))

    def click():
        # Held a moment, as a hand does: Orca does not take a press and release in the same
        # instant for a mouse click.
        session.xdotool("mousemove", *centre, "mousedown", "1", "sleep", "0.3", "mouseup", "1")

    for count, (how, action) in enumerate([
        ("Space", lambda: session.xdotool("key", "space")),
        ("Return", lambda: session.xdotool("key", "Return")),
        ("a mouse click", click),
    ], start=1):
        caption = f"Pressed {count} time" + ("" if count == 1 else "s")
        line = says["tap"].format(caption=caption)
        said = session.spoken_after(action, line)
        check(f"a tap by {how} is spoken once, as '{line}'",
              said.count(line) == 1 and sum(caption in s for s in said) == 1
              and not any("invalid" in s for s in said), said)


if __name__ == "__main__":
    run("orca-desktop", main)
