"""The tasks of each grade in the real window under X: F dragged with the
real mouse (xdotool) and a number typed, the mark read from the
accessibility bus as a screen reader hears it. At the start A, B and F
stand at x 99, 562 and 281 of the figure (ShiftX 50) on the base line y 512;
the middle of AB is 330.5, and F at 331 makes the triangle isosceles."""
import math
import os
import re
import subprocess
import sys

import pyatspi

from bus import check, find, run_loop, the_app
import bus

exe, out = sys.argv[1], sys.argv[2]
SHIFT_X, BASE_Y, START_F, MIDDLE_F = 50, 512, 281, 331
BUTTONS = ("push button", "toggle button", "check box")


def wait_for(condition, seconds=30.0):
    return bus.wait_for(condition, seconds, listening=True)


def press(app, name):
    bus.press(app, BUTTONS, name, listening=True)
    run_loop(0.2)


heard = []


def listen(event):
    if event.source is not None and event.source.getRoleName() == "label":
        heard.append(event.source.name)


def mark_heard(start):
    return wait_for(lambda: next((n for n in heard if n.startswith(start)), None), 10)


def drag_f(figure, from_x, to_x):
    """Drags F along the base line with the real mouse (screen pixels)."""
    left, top = figure.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    y = top + BASE_Y
    subprocess.run(["xdotool", "mousemove", str(left + SHIFT_X + from_x), str(y), "mousedown", "1"], check=True)
    for step in range(1, 6):
        x = from_x + (to_x - from_x) * step // 5
        subprocess.run(["xdotool", "mousemove", str(left + SHIFT_X + x), str(y - 20)], check=True)
        run_loop(0.05)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    run_loop(0.3)


def choose_grade(app, grade):
    """Opens the grade's list with a click and picks it with the keys."""
    combo = wait_for(lambda: find(app, ("combo box",), lambda name: True))
    x, y = combo.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    w, h = combo.queryComponent().getSize()
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    run_loop(0.4)
    keys = ["Home"] + ["Down"] * grade + ["Return"]
    subprocess.run(["xdotool", "key", "--delay", "80"] + keys, check=True)
    run_loop(0.4)


def task_text(app):
    node = wait_for(lambda: find(app, ("label",), lambda n: n.startswith("Aufgabe ")))
    return node.name if node else ""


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


def grade_7_to_8(app, figure):
    check("7-8: the first task shows", task_text(app).startswith("Aufgabe 1 von 8:\nVerschiebe F"), task_text(app))
    press(app, "Weiter")
    met_and_missed("7-8, isosceles", app, figure, "Richtig: AC und BC sind gleich lang.")
    solved = find(app, ("label",), lambda n: n.startswith("Gelöst:"))
    check("7-8: one task solved in this sitting", solved is not None and solved.name == "Gelöst: 1 von 8",
          solved.name if solved else "none")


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
    # F 40 pixels on: AF 20 mm longer, the height larger than the number typed.
    check("8-9: the figure moved under the answer, the mark gives way to a reason",
          mark_heard(f"{math.sqrt(af * fb):.2f}".replace(".", ",") + " ist zu klein") is not None, heard)
    drag_f(figure, START_F + 40, START_F)
    for _ in range(4):
        press(app, "Weiter")
    press(app, "Inkreis")
    met_and_missed("8-9, largest incircle", app, figure, "Richtig: Am größten ist der Inkreis")


def grade_9_to_10(app, figure):
    press(app, "Möndchen")
    text = task_text(app)
    ac, bc = given(text, "AC"), given(text, "BC")
    heard.clear()
    type_answer(app, ac * bc / 200)
    check("9-10: the triangle's area typed is right", mark_heard("✓ Richtig: Die beiden Möndchen") is not None,
          (text, heard))
    press(app, "Weiter")
    met_and_missed("9-10, lunes with F at M", app, figure, "Richtig: Liegt F auf M")


for grade, steps in enumerate([grade_7_to_8, grade_8_to_9, grade_9_to_10]):
    session(grade, steps)
sys.exit(1 if bus.failures else 0)
