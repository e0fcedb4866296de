#!/usr/bin/python3
"""What Orca says of the web page in Chromium, from Orca's own spoken lines.

Run inside a private session bus (run-screen-reader-test does that):
  orca_web_test.py SITE_FOLDER SERVE_SITE_SCRIPT
Starts a private X server, the AT-SPI bus, speech-dispatcher, Orca, the site's server and
Chromium with its accessibility on; moves through the page by heading and by graphic in browse
mode, taps the button with Space, Return and the mouse, then reads on after the button. Prints
one line per check and "orca-web: N passed, N failed".
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from session import check, run, wait_for, words_of_this_orca  # noqa: E402

SITE, SERVER = sys.argv[1], sys.argv[2]

# What each release's Orca says in browse mode, by its major version: the wording changes
# between releases; how often a count is said does not.
ORCA_SAYS = {
    43: {"1": "Welcome to Quillharbor heading level 1.",
         "2": "A calm place to begin heading level 2.",
         "g": "A lighthouse at the mouth of a quiet harbour image.",
         "Tab": "Tap to count push button."},
    48: {"1": "Welcome to Quillharbor heading 1",
         "2": "A calm place to begin heading 2",  # its description follows, or not, by timing
         "g": "A lighthouse at the mouth of a quiet harbour image",
         "Tab": "Tap to count button."},
}
def find_button():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower().startswith("chromium"):
            found = pyatspi.findDescendant(
                app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and n.name.startswith("Pressed"))
            if found:
                return found
    return None


def main(session):
    says = words_of_this_orca(ORCA_SAYS)
    if says is None:
        return
    session.start_orca()
    loaded = session.open_site_in_chromium(SITE, SERVER)
    said = session.spoken()
    check("the page's load is spoken, and nothing invalid", loaded and not any(
        "invalid" in line.lower() for line in said), said)
    window = session.xdotool("search", "--class", "chromium").split()[-1]
    session.spoken_after(lambda: session.xdotool("windowfocus", window), "", settle=1.5, seconds=0)

    key = lambda name: (lambda: session.xdotool("key", name))  # noqa: E731
    # Browse mode's keys to the next heading of a level (1, 2) and the next graphic (G): each
    # finds its object wherever the reading position is.
    for keys, expected in says.items():
        def heard(lines, expected=expected):
            return any(line.startswith(expected) for line in lines)
        said = session.spoken_after(key(keys), heard)
        check(f"{keys} says '{expected}'", heard(said), said)

    taps = [("Space", key("space")), ("Return", key("Return"))]
    for count, (how, action) in enumerate(taps, start=1):
        caption = f"Pressed {count} time" + ("" if count == 1 else "s")
        said = session.spoken_after(action, caption)
        check(f"a tap by {how} is spoken once, as '{caption}'", said.count(caption) == 1, said)

    button = wait_for(find_button, 10)
    check("the button is on the accessibility bus", button is not None)
    if button is None:
        return
    extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    centre = (str(extents.x + extents.width // 2), str(extents.y + extents.height // 2))
    # Held a moment, as a hand does: Orca does not take a press and release in the same
    # instant for a mouse click.
    said = session.spoken_after(lambda: session.xdotool(
        "mousemove", *centre, "mousedown", "1", "sleep", "0.3", "mouseup", "1"), "Pressed 3 times")
    check("a tap by the mouse is spoken once, as 'Pressed 3 times'",
          said.count("Pressed 3 times") == 1, said)

    # Reading on, line by line, after the button: the count that was spoken is not page content.
    wait_for(lambda: False, 2)
    said = session.spoken_after(key("Down"), "", settle=1.5, seconds=0)
    check("reading on after the button does not meet the count again",
          not any(line.rstrip(".") == "Pressed 3 times" for line in said), said)


if __name__ == "__main__":
    run("orca-web", main, 500, 900)
