"""The tasks of each grade in the real window under X: F and C dragged with
the real mouse (xdotool), a number typed, an answer chosen, the mark read from the
accessibility bus as a screen reader hears it. At the start A, B and F
stand at x 99, 562 and 281 of the figure (ShiftX 50) on the base line y 512;
the middle of AB is 330.5, and F at 331 makes the triangle isosceles."""
import math
import os
import re
import subprocess
import sys

import pyatspi

from bus import check, find, heard, listen, run_loop, spoken, the_app
from bus import press_button as press
from bus import drag_f
import bus

exe, out = sys.argv[1], sys.argv[2]
SHIFT_X, BASE_Y, START_F, MIDDLE_F = 50, 512, 281, 331


def wait_for(condition, seconds=30.0):
    return bus.wait_for(condition, seconds, listening=True)


def mark_heard(start):
    return wait_for(lambda: next((n for n in heard if n.startswith(start)), None), 10)


# The panel's lists, top to bottom: the grade, the grade's tasks, a
# question's answers. The bus names a list by the item it shows.
GRADES, TASKS, ANSWERS = range(3)


def pick(app, which, index):
    """Opens one of the panel's lists with a click and picks an item with the keys."""
    combos = wait_for(lambda: [n for n in bus.nodes(app) if n.getRoleName() == "combo box"][which:which + 1])
    if not combos:
        raise AssertionError(f"no list {which} on the bus")
    combo = combos[0]
    x, y = combo.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    w, h = combo.queryComponent().getSize()
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    run_loop(0.4)
    keys = ["Home"] + ["Down"] * index + ["Return"]
    subprocess.run(["xdotool", "key", "--delay", "80"] + keys, check=True)
    run_loop(0.4)


def choose_grade(app, grade):
    pick(app, GRADES, grade)


def choose(app, index):
    pick(app, ANSWERS, index)


def task_text(app):
    node = wait_for(lambda: find(app, ("label",), lambda n: n.startswith("Aufgabe ")))
    return spoken(node.name) if node else ""


def given(text, name):
    found = re.search(name + r" = ([0-9]+(?:,[0-9]+)?) ", text)
    return float(found.group(1).replace(",", ".")) if found else math.nan


def type_answer(app, number):
    entry = wait_for(lambda: find(app, ("text", "entry"), "Antwort"))
    entry.queryEditableText().setTextContents(f"{number:.2f}".replace(".", ","))
    run_loop(0.2)
    press(app, "Prüfen")


def session(grade, steps):
    program = subprocess.Popen([exe], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        app = wait_for(lambda: the_app() or program.poll() is not None)
        if app in (None, True):
            check(f"grade {grade}: the program is on the bus", False)
            return
        figure = wait_for(lambda: find(app, ("filler",), "Thales-Figur"))
        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
        press(app, "Aufgaben")
        choose_grade(app, grade)
        steps(app, figure)
        pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-name")
    finally:
        program.terminate()
        program.wait(10)


def met_and_missed(what, app, figure, sentence):
    heard.clear()
    drag_f(figure, START_F, MIDDLE_F)
    check(f"{what}: the mark appears as F reaches the middle", mark_heard("✓ " + sentence) is not None, heard)
    heard.clear()
    drag_f(figure, MIDDLE_F, MIDDLE_F + 40)
    check(f"{what}: the mark goes as F leaves it", mark_heard("Noch nicht gelöst") is not None, heard)
    drag_f(figure, MIDDLE_F + 40, START_F)


def drag_c_down(figure, by):
    """Drags a free C straight down from its place on the arc above F at the
    start: C on the circle of radius AB div 2, CF² = AF · (2r − AF)."""
    left, top = figure.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    af, diameter = START_F - 99, (562 - 99) // 2 * 2
    y = top + BASE_Y - round(math.sqrt(af * (diameter - af)))
    x = left + SHIFT_X + START_F
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"], check=True)
    for step in range(1, 6):
        subprocess.run(["xdotool", "mousemove", str(x), str(y + by * step // 5)], check=True)
        run_loop(0.05)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    run_loop(0.3)


def legs_at(f):
    """The legs as the result lines show them, F at f: C on the circle of
    radius AB div 2 above F."""
    af, ab = f - 99, 562 - 99
    h = math.sqrt(af * (ab // 2 * 2 - af))
    shown = lambda pixels: f"{round(pixels / 2, 1):.1f}".replace(".", ",").removesuffix(",0")
    return shown(math.hypot(h, af)), shown(math.hypot(h, ab - af))


def grade_7_to_8(app, figure):
    check("7-8: the first task shows", task_text(app).startswith("Aufgabe 1 von 8: Verschiebe F"), task_text(app))
    press(app, "Weiter")
    ac, bc = legs_at(MIDDLE_F)
    met_and_missed("7-8, isosceles", app, figure, f"Richtig: AC = {ac} mm und BC = {bc} mm.")
    solved = find(app, ("label",), lambda n: n.startswith("Gelöst:"))
    check("7-8: one task solved in this sitting", solved is not None and solved.name == "Gelöst: 1 von 8",
          solved.name if solved else "none")
    # C set free and dragged into the circle; where it lies is the pupil's answer.
    press(app, "Weiter")
    press(app, "C frei")
    heard.clear()
    drag_c_down(figure, 40)
    check("7-8, C inside: not met before it is answered", mark_heard("✓") is None, heard)
    choose(app, 2)  # außerhalb des Thaleskreises
    check("7-8, C inside: a wrong choice is told so", mark_heard("Das stimmt nicht") is not None, heard)
    choose(app, 0)  # innerhalb des Thaleskreises
    check("7-8, C inside: the right choice meets it", mark_heard("✓ Richtig: γ = ") is not None, heard)


def grade_8_to_9(app, figure):
    press(app, "Weiter")
    press(app, "Weiter")
    text = task_text(app)
    af, fb = given(text, "AF"), given(text, "FB")
    check("8-9: the height task gives AF and FB of the figure", (af, fb) == ((281 - 99) / 2, (562 - 281) / 2), text)
    heard.clear()
    type_answer(app, af * fb)
    check("8-9: AF · FB gets its reason", mark_heard("Das ist AF · FB") is not None, heard)
    heard.clear()
    type_answer(app, math.sqrt(af * fb))
    check("8-9: the height typed is right", mark_heard("✓ Richtig: CF² = AF · FB") is not None, heard)
    heard.clear()
    drag_f(figure, START_F, START_F + 40)
    # F 40 pixels on: the task's numbers and its verdict stay as they were.
    check("8-9: the figure moved, the task's numbers stay", given(task_text(app), "AF") == af, task_text(app))
    check("8-9: the figure moved, the verdict stays", not any("ist zu klein" in n for n in heard), heard)
    # New numbers asked for: AF 20 mm longer, the height larger than the number typed.
    press(app, "Neue Zahlen")
    check("8-9: new numbers, the mark gives way to a reason",
          mark_heard(f"{math.sqrt(af * fb):.2f}".replace(".", ",") + " ist zu klein") is not None, heard)
    heard.clear()
    entry = wait_for(lambda: find(app, ("text", "entry"), "Antwort"))
    entry.queryEditableText().setTextContents("113°")
    run_loop(0.2)
    press(app, "Prüfen")
    check("8-9: a degree sign for a length is refused with its reason",
          mark_heard("„°“ ist keine Einheit für Längen") is not None, heard)
    drag_f(figure, START_F + 40, START_F)
    for _ in range(4):
        press(app, "Weiter")
    press(app, "Inkreis")
    met_and_missed("8-9, largest incircle", app, figure, "Richtig: Der Inkreisradius ist")


def grade_9_to_10(app, figure):
    press(app, "Möndchen")
    text = task_text(app)
    ac, bc = given(text, "AC"), given(text, "BC")
    heard.clear()
    type_answer(app, ac * bc / 200)
    check("9-10: the triangle's area typed is right", mark_heard("✓ Richtig: Die beiden Möndchen") is not None,
          (text, heard))
    press(app, "Weiter")
    choose(app, 0)  # Sie sind gleich groß.
    met_and_missed("9-10, lunes with F at M, answered by choosing", app, figure, "Richtig: Liegt F auf M")


for grade, steps in enumerate([grade_7_to_8, grade_8_to_9, grade_9_to_10]):
    session(grade, steps)
sys.exit(1 if bus.failures else 0)
