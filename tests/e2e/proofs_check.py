"""Both proofs in the real window under X, as a pupil and a screen reader
meet them: "Beweis" pressed, the steps walked forwards with "Weiter" and
back with Page Up, F dragged with the real mouse during a step, each step's
sentence heard on the accessibility bus with the figure's numbers, worked
out here. At the start A, B and F stand at x 99, 562 and 281 of the figure
(ShiftX 50) on the base line y 512; C is on the circle of radius
AB div 2 = 231 above F."""
import math
import os
import subprocess
import sys

import pyatspi

from bus import check, find, heard, listen, run_loop, spoken, the_app
from bus import press_button as press
from bus import drag_f
import bus

exe, out = sys.argv[1], sys.argv[2]
SHIFT_X, BASE_Y, A, B, START_F = 50, 512, 99, 562, 281
def wait_for(condition, seconds=30.0):
    return bus.wait_for(condition, seconds, listening=True)


def step_heard(start):
    return wait_for(lambda: next((n for n in heard if n.startswith(start)), None), 10)


def number(value, decimals=1):
    """A number as the result lines write it: no trailing zeros."""
    text = f"{value:.{decimals}f}".rstrip("0").rstrip(".")
    return text.replace(".", ",")


def angle_at_a(f):
    """The angle at A with F at f, as the result lines define it: 90° less
    the arc sine of AC / AB, where C stands on the circle of radius
    r = AB div 2 above F, so AC² = AF² + AF · (2r − AF) = 2r · AF."""
    af, r = f - A, (B - A) // 2
    return 90 - math.degrees(math.asin(math.sqrt(2 * r * af) / (B - A)))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    run_loop(0.3)


program = subprocess.Popen([exe], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
try:
    app = wait_for(lambda: the_app() or program.poll() is not None)
    if app in (None, True):
        check("the program is on the bus", False)
        sys.exit(1)
    figure = wait_for(lambda: find(app, ("filler",), "Thales-Figur"))
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
    press(app, "Beweis")
    radius = number((B - A) / 2 / 2)  # MA: half of AB, in millimetres
    check("Beweis opens Thales' proof on its first step",
          step_heard(f"Schritt 1 von 4: M ist der Mittelpunkt von AB. MA, MB und MC sind Radien") is not None, heard)
    check("with the figure's radius", any(f"MA = MB = MC = {radius} mm" in n for n in heard), (radius, heard))

    heard.clear()
    press(app, "Weiter")
    alpha = number(angle_at_a(START_F))
    check("Weiter: the base angles, with the angle at A of the figure",
          step_heard(f"Schritt 2 von 4: Die Dreiecke AMC und BMC sind gleichschenklig") is not None, heard)
    check("the angle at A and ACM alike", any(f"ACM je {alpha}°" in n for n in heard), (alpha, heard))

    # F dragged during the step: the numbers follow the figure.
    heard.clear()
    drag_f(figure, START_F, START_F + 60)
    moved = number(angle_at_a(START_F + 60))
    check("F dragged: the step's angle follows", wait_for(lambda: any(f"ACM je {moved}°" in n for n in heard), 10),
          (moved, heard))

    heard.clear()
    figure.queryComponent().grabFocus()
    run_loop(0.2)
    key("Next")
    key("Next")
    check("Page Down walks on to the converse", step_heard("Schritt 4 von 4: Umgekehrt") is not None, heard)
    heard.clear()
    key("Prior")
    check("Page Up walks back", step_heard("Schritt 3 von 4: Die Winkelsumme") is not None, heard)

    # The lunes of Hippocrates, from the list.
    combo = wait_for(lambda: next((n for n in bus.nodes(app) if n.getRoleName() == "combo box"
                                   and n.name.startswith("Satz des Thales")), None))
    x, y = combo.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    w, h = combo.queryComponent().getSize()
    heard.clear()
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    run_loop(0.4)
    subprocess.run(["xdotool", "key", "--delay", "80", "Down", "Return"], check=True)
    check("the lunes' proof from its start", step_heard("Schritt 1 von 5: Der Halbkreis über AC") is not None, heard)
    for step in range(2, 6):
        heard.clear()
        press(app, "Weiter")
        check(f"the lunes' step {step} heard", step_heard(f"Schritt {step} von 5: ") is not None, heard)
    check("the last step adds up the lunes to the triangle",
          any("bleiben links die beiden Möndchen" in n for n in heard), heard)
    heard.clear()
    figure.queryComponent().grabFocus()
    run_loop(0.2)
    key("Prior")
    check("and Page Up walks the lunes back", step_heard("Schritt 4 von 5: Nach dem Satz des Pythagoras") is not None,
          heard)

    press(app, "Beweis")
    description = wait_for(lambda: find(app, ("text",), "Beschreibung"))
    check("Beweis again brings back the description", description is not None and description.getState().contains(
        pyatspi.STATE_SHOWING), "none")
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-name")
finally:
    program.terminate()
    program.wait(10)
sys.exit(1 if bus.failures else 0)
