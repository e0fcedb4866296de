#!/usr/bin/python3
"""What a screen-reader user gets from quillharbor, asked through AT-SPI as Orca would ask.

Run inside a private session bus (run-screen-reader-test does that): starts a private X server,
the AT-SPI bus and the program, then checks the accessible tree, the announcement of each tap,
keyboard use (Tab, then Return) and the contrast of the focus ring on the screen's pixels.
Prints one line per check and "screen-reader: N passed, N failed".
"""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from session import check, run, wait_for  # noqa: E402

PROGRAM = sys.argv[1]
HEADING = "Welcome to Quillharbor"
SUBHEADING = "A calm place to begin"
PICTURE = "A lighthouse at the mouth of a quiet harbour"
BUTTON = pyatspi.ROLE_PUSH_BUTTON
# The Qt the program was built with (from the build); Qt 6.8 and later carry heading levels.
QT_VERSION = tuple(int(n) for n in os.environ.get("QH_QT_VERSION", "0.0").split(".")[:2])
def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "quillharbor":
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def screenshot(display):
    """The X screen's pixels: (width, height, rgb bytes)."""
    ppm = subprocess.run(
        ["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
        check=True, capture_output=True,
    ).stdout
    fields = []
    position = 0
    while len(fields) < 4:  # P6, width, height, maximum
        while ppm[position:position + 1].isspace():
            position += 1
        end = position
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[position:end])
        position = end
    return int(fields[1]), int(fields[2]), ppm[position + 1:]


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    x, y = luminance(a), luminance(b)
    return (max(x, y) + 0.05) / (min(x, y) + 0.05)


def main(session):
    display = session.display
    session.start_program(PROGRAM)

    app = wait_for(find_app, 20)
    check("the program appears on the accessibility bus as 'quillharbor'", app is not None)
    if app is None:
        return
    wait_for(lambda: any(n.name == "Tap to count" for n in walk(app)), 10)
    nodes = list(walk(app))

    # The tree a screen reader walks.
    headings = [n for n in nodes if n.getRoleName() == "heading"]
    check("two headings, in order, named by their text",
          [h.name for h in headings] == [HEADING, SUBHEADING], [h.name for h in headings])
    levels = [dict(a.split(":", 1) for a in h.getAttributes() if ":" in a).get("level")
              for h in headings]
    if QT_VERSION >= (6, 8):
        check("the headings carry levels 1 and 2", levels == ["1", "2"], levels)
    else:
        # Qt 6.4's AT-SPI bridge answers attribute requests with nothing: the level cannot
        # be carried, and is not faked in the name or the description.
        check("no heading fakes its level in its name or description",
              not any(levels) and all("level" not in (h.name + h.description).lower()
                                      for h in headings), levels)
    images = [n for n in nodes if n.getRoleName() == "image"]
    check("the picture is an image named by its description",
          [i.name for i in images] == [PICTURE], [i.name for i in images])
    check("the picture's description does not repeat its name",
          all(i.description != i.name for i in images))
    # The counter, found by its accessible name as a reader finds it.
    counters = [n for n in nodes if n.name == "Tap to count"]
    # By the role itself: its name is "push button" in AT-SPI 2.46 and "button" in 2.56.
    check("the counter is a push button named by its caption",
          [c.getRole() for c in counters] == [pyatspi.ROLE_PUSH_BUTTON],
          [c.getRoleName() for c in counters])
    unnamed = [n.getRoleName() for n in nodes
               if n.getState().contains(pyatspi.STATE_FOCUSABLE) and not n.name]
    check("no focusable object without a name", not unnamed, unnamed)
    check("the page is named by the title its bar shows",
          any(n.name == "Welcome" and n.getRoleName() != "label" for n in nodes))
    if not counters:
        return
    button = counters[0]

    # Taps while the focus is elsewhere (the window is not yet active): one announcement
    # per tap, from the application, with the exact caption; one name change on the
    # button; no change on anything else.
    announced, renamed = [], []

    def heard(event):
        if event.type.startswith("object:announcement"):
            source = event.source.getApplication().name if event.source else ""
            announced.append((event.any_data, source))
        elif event.type.startswith("object:property-change:accessible-name"):
            renamed.append((event.source.getRole(), event.any_data))

    pyatspi.Registry.registerEventListener(
        heard, "object:announcement", "object:property-change:accessible-name")
    wait_for(lambda: False, 0.5)  # the listeners reach the bus
    action = button.queryAction()
    for _ in range(2):
        action.doAction(0)
        wait_for(lambda: False, 0.2)
    wait_for(lambda: len(announced) >= 2, 5)
    wait_for(lambda: False, 0.3)
    check("two taps, two announcements with the exact captions, from quillharbor",
          announced == [("Pressed 1 time", "quillharbor"), ("Pressed 2 times", "quillharbor")],
          announced)
    check("one name change per tap, on the button only, carrying the new name as text",
          renamed == [(BUTTON, "Pressed 1 time"), (BUTTON, "Pressed 2 times")],
          renamed)

    # The keyboard: the first Tab reaches the button, Return taps once, and the focus ring
    # stands out from the fill next to it.
    extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x0, y0, w, h = extents.x, extents.y, extents.width, extents.height
    window = subprocess.run(["xdotool", "search", "--name", "^Quillharbor$"], env=session.env,
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=session.env)
    wait_for(lambda: False, 0.3)
    width, _, before = screenshot(display)
    session.xdotool("key", "Tab")
    focused = wait_for(lambda: button.getState().contains(pyatspi.STATE_FOCUSED), 5)
    check("the first Tab goes to the button", focused)
    wait_for(lambda: False, 0.3)
    _, _, after = screenshot(display)
    ring, under = {}, {}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = 3 * (y * width + x)
            if before[i:i + 3] != after[i:i + 3]:
                ring[after[i:i + 3]] = ring.get(after[i:i + 3], 0) + 1
                under[before[i:i + 3]] = under.get(before[i:i + 3], 0) + 1
    if ring:
        ring_colour = tuple(max(ring, key=ring.get))
        fill = tuple(max(under, key=under.get))
        ratio = contrast(ring_colour, fill)
        check("the focus ring has at least 3:1 contrast with the fill next to it",
              ratio >= 3, f"{ratio:.2f}:1")
    else:
        check("the focus ring shows", False, "Tab changed no pixel of the button")
    announced.clear()
    renamed.clear()
    session.xdotool("key", "Return")
    wait_for(lambda: renamed, 5)
    wait_for(lambda: False, 0.3)
    check("Return taps once", renamed == [(BUTTON, "Pressed 3 times")], renamed)
    # A reader speaks the new name of what has the focus; an announcement of the same text
    # would make one that handles both say the count twice.
    check("no announcement repeats the focused button's new name", not announced, announced)
    pyatspi.Registry.deregisterEventListener(
        heard, "object:announcement", "object:property-change:accessible-name")


if __name__ == "__main__":
    run("screen-reader", main)
