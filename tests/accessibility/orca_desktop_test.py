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

from session import check, run, wait_for  # noqa: E402

PROGRAM = sys.argv[1]
BUTTON = "Tap to count"
HINT = "Counts every tap you make."
def find_button():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quillharbor":
            # The counter, by its accessible name.
            return pyatspi.findDescendant(
                app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == BUTTON)
    return None


def main(session):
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
          said[-3:] == ["Quillharbor frame.", f"{BUTTON} push button.", HINT], said)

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
        said = session.spoken_after(action, caption)
        check(f"a tap by {how} is spoken once, as '{caption}'",
              said.count(caption) == 1 and not any("invalid" in s for s in said), said)


if __name__ == "__main__":
    run("orca-desktop", main)
