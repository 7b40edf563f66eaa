"""The program over a real accessibility bus (at-spi2), read with pyatspi as a
screen reader reads it: what it is offered, what the figure says, and how
often the figure's description changes while the simulation runs."""
import os
import subprocess
import sys
import time

import pyatspi

from bus import check, find, nodes, press, run_loop, the_app, wait_for
import bus

exe, out = sys.argv[1], sys.argv[2]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def check_task_lists(app, buttons_caption, task_caption):
    """A closed list offers no item; an open one offers each where it is
    drawn, inside the list."""
    bus.press(app, ("push button", "toggle button", "check box"), buttons_caption, listening=True)
    tasks = wait_for(lambda: find(app, "combo box", lambda n: n.startswith(task_caption)), listening=True)
    check("the tasks' list is offered", tasks is not None)
    items = [n for n in nodes(tasks) if n.getRoleName() == "list item"]
    check("the closed list has its items", len(items) > 1, len(items))
    check("a closed list's items are not showing", not any(showing(n) for n in items),
          [(n.name, extents(n)) for n in items if showing(n)])
    tasks.queryAction().doAction(0)
    popup = wait_for(lambda: next((n for n in nodes(tasks) if n.getRoleName() == "list" and showing(n)), None),
                     listening=True)
    check("the opened list shows", popup is not None)
    if popup is not None:
        shown = extents(popup)
        wrong = [(n.name, extents(n)) for n in items if not (showing(n) and within(extents(n), shown))]
        check("an open list's items show inside the list", not wrong, (shown, wrong))
    tasks.queryAction().doAction(0)
    closed = wait_for(lambda: not any(showing(n) for n in items), listening=True)
    check("the closed-again list's items are not showing", closed is not None)
    bus.press(app, ("push button", "toggle button", "check box"), buttons_caption, listening=True)


program = subprocess.Popen([exe], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
try:
    app = wait_for(lambda: the_app() or program.poll() is not None)
    if app is True:
        app = None
    check("the program is on the accessibility bus", app is not None,
          f"it ended with status {program.returncode}" if program.poll() is not None else "not found in 10 s")
    if app is None:
        sys.exit(1)
    figure = wait_for(lambda: find(app, "filler", "Thales-Figur"))
    check("the figure is offered", figure is not None)

    # What is offered is what shows; Qt's own scroll-bar parts of the memo are
    # marked as not showing and carry nothing.
    offered = list(nodes(app))
    unshown = [(n.getRoleName(), n.name) for n in offered
               if not n.getState().contains(pyatspi.STATE_SHOWING)
               and not (n.getRoleName() in ("scroll bar", "filler") and n.name == "")]
    check("every control offered is showing", not unshown, unshown)
    names = {n.name for n in offered}
    roles = {n.getRoleName() for n in offered}
    for hidden in ("Würfel", "Quader", "[35", "#5", "Tabelle kopieren"):
        check(f"hidden '{hidden}' is not offered", hidden not in names)
    check("no table cells over the drawing", "table cell" not in roles)
    check("no sliders", "slider" not in roles)
    for role, name in [("check box", "Inkreis"), ("check box", "Ergebnisse"), ("push button", "Simulation"),
                       ("spin button", "Verzögerung"), ("spin button", "Schrittweite")]:
        check(f"{role} '{name}' is offered", find(app, role, name) is not None)
    check("every push button has a name", all(n.name for n in offered if n.getRoleName() == "push button"))

    start = figure.description
    check("the figure says what it is", start.startswith("Thaleskreis über der Strecke AB"), start)
    check("the figure reads its result lines", "Hypotenuse AB = 232" in start, start)

    # Without the result lines it still says what it is.
    press(app, "check box", "Ergebnisse")
    plain = wait_for(lambda: "Hypotenuse" not in figure.description and figure.description)
    check("without Ergebnisse the figure is still described",
          plain is not None and "Thaleskreis" in plain and "Gezeigt: Innenwinkel." in plain, plain)
    press(app, "check box", "Ergebnisse")
    wait_for(lambda: "Hypotenuse" in figure.description)

    # The axes' button lies beyond the bar at the design's width: not offered.
    check("the axes' button out of view is not offered", "Koordinatenachsen" not in names)
    # Each of the two pairs of radii is told apart by its circle's centre.
    press(app, "check box", "Außenkreise")
    press(app, "check box", "Innenkreise")
    circles = wait_for(lambda: "um V = " in figure.description and figure.description) or figure.description
    for centre in ("Außenkreisradius um S = ", "Außenkreisradius um T = ", "Innenkreisradius um U = ",
                   "Innenkreisradius um V = "):
        check(f"the line '{centre}…' is heard once", circles.count(centre) == 1, circles)
    press(app, "check box", "Außenkreise")
    press(app, "check box", "Innenkreise")
    check_task_lists(app, "Aufgaben", "Aufgabe 1 von")

    # While the simulation runs: a few changes a second, then the final state.
    heard = []

    def listen(event):
        if event.source is not None and event.source.name == "Thales-Figur":
            heard.append((time.monotonic(), event.source.description))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
    run_loop(0.3)
    heard.clear()
    began = time.monotonic()
    press(app, "push button", "Simulation")
    run_loop(3.0)
    running = time.monotonic() - began
    during = len(heard)
    press(app, "push button", "Stopp")
    run_loop(0.5)
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-description")
    check("the running figure is described", during >= 3, during)
    print(f"description changes: {during} in {running:.2f} s", flush=True)
    check("at most four changes a second while it runs", during <= running * 4 + 2,
          f"{during} in {running:.2f} s")
    check("the last change is the stopped figure's description",
          bool(heard) and heard[-1][1] == figure.description, heard[-1:] if heard else "none")
finally:
    program.terminate()
    program.wait(10)


def german_words():
    """The words of the German source texts that no English text has."""
    import re
    import xml.etree.ElementTree as ElementTree
    ts = os.path.join(os.path.dirname(__file__), "..", "..", "translations", "zedazud_en.ts")
    german, english = set(), set()
    for message in ElementTree.parse(ts).getroot().iter("message"):
        german |= set(re.findall(r"\w{4,}", message.findtext("source") or ""))
        english |= {w.lower() for w in re.findall(r"\w{4,}", message.findtext("translation") or "")}
    return {w for w in german if w.lower() not in english and not w.isupper()}


# The same window in English: nothing the bus offers is German, and the
# figure's result lines carry decimal points.
program = subprocess.Popen([exe, "--lang", "en"], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
try:
    app = wait_for(lambda: the_app() or program.poll() is not None)
    check("the English window is on the accessibility bus", app not in (None, True))
    if app in (None, True):
        sys.exit(1)
    figure = wait_for(lambda: find(app, "filler", "Thales figure"))
    check("the English figure is offered", figure is not None)
    words = german_words()
    check("the German source texts give a word list", len(words) > 100, len(words))
    import re
    said = [t for n in nodes(app) if n.getState().contains(pyatspi.STATE_SHOWING) for t in (n.name, n.description) if t]
    german = sorted({w for t in said for w in re.findall(r"\w{4,}", t) if w in words})
    check("nothing offered in English is German", not german, german)
    check("the English result lines carry decimal points", figure is not None and "Leg BC = 180.2" in figure.description,
          figure.description if figure else "")
    press(app, "check box", "Segment circles")
    press(app, "check box", "Inner circles")
    circles = wait_for(lambda: "around V = " in figure.description and figure.description) or figure.description
    for centre in ("Segment circle radius around S = ", "Segment circle radius around T = ",
                   "Inner circle radius around U = ", "Inner circle radius around V = "):
        check(f"the English line '{centre}…' is heard once", circles.count(centre) == 1, circles)
    check_task_lists(app, "Tasks", "Task 1 of")
finally:
    program.terminate()
    program.wait(10)

sys.exit(1 if bus.failures else 0)
