"""What the end-to-end checks over the accessibility bus share: reporting,
waiting, and finding the program's controls as a screen reader does."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(what, ok, detail=""):
    global failures
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else f": {detail}"), flush=True)
    failures += 0 if ok else 1


def run_loop(seconds):
    """Lets the bus's events reach the listeners for a while."""
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def wait_for(condition, seconds=60.0, listening=False):
    """The condition's first true value within seconds, or None; while
    listening, the bus's events are taken in meanwhile."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        if listening:
            run_loop(0.05)
        else:
            time.sleep(0.05)
    return None


def the_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zedazud":
            return app
    return None


def nodes(node):
    for child in node:
        if child is not None:
            yield child
            yield from nodes(child)


def find(app, role, name):
    """The first control of the role (or one of the roles) whose name is
    name, or for which name (a function) is true."""
    roles = (role,) if isinstance(role, str) else role
    for node in nodes(app):
        if node.getRoleName() in roles and (name(node.name) if callable(name) else node.name == name):
            return node
    return None


def press(app, role, name, listening=False):
    """Presses the control once the bus shows it (a caption changes a moment
    after the click that changed it)."""
    node = wait_for(lambda: find(app, role, name), listening=listening)
    if node is None:
        raise AssertionError(f"no {role} '{name}' on the bus")
    node.queryAction().doAction(0)


BUTTONS = ("push button", "toggle button", "check box")

# What a listener heard the labels say, in order; cleared by whoever reads it.
heard = []


def spoken(text):
    """What a listener hears: a no-break space, which keeps a number with
    its unit on one line, is a space to the ear."""
    return text.replace("\u00a0", " ")


def listen(event):
    if event.source is not None and event.source.getRoleName() == "label":
        heard.append(spoken(event.source.name))


def press_button(app, name):
    """Presses the button, toggle or box of that name, the bus listened to meanwhile."""
    press(app, BUTTONS, name, listening=True)
    run_loop(0.2)


# Where the window's figure stands at its start: ShiftX, and the base line's y.
SHIFT_X, BASE_Y = 50, 512


def drag_f(figure, from_x, to_x):
    """Drags F along the base line with the real mouse, from and to these x
    of the figure, a little above the line as a hand does."""
    left, top = figure.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    y = top + BASE_Y
    subprocess.run(["xdotool", "mousemove", str(left + SHIFT_X + from_x), str(y), "mousedown", "1"], check=True)
    for step in range(1, 6):
        x = from_x + (to_x - from_x) * step // 5
        subprocess.run(["xdotool", "mousemove", str(left + SHIFT_X + x), str(y - 20)], check=True)
        run_loop(0.05)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    run_loop(0.3)
