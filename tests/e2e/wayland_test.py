#!/usr/bin/env python3
"""The built program on a Wayland desktop: weston, on its X11 back end inside
an Xvfb of its own, with the program on Qt's Wayland platform, driven by
xdotool.

    wayland_test.py PATH/TO/tarvelina [unittest options]

A Wayland client cannot learn where its windows stand, and the compositor
chooses the place, so the test finds the windows in screenshots of the X
server: the main window as what the program changed on the empty desktop,
the about window by the red rail along its top edge.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from e2e_support import end_with_this_script, start_xvfb, stop, wait_for

SCREEN = (1280, 1024)  # the X server's; weston's output takes its top-left part
OUTPUT = (1200, 900)
PANEL = 32  # weston's panel along the top of its output, with a clock
# Where the pointer rests: weston keeps drawing its cursor where the pointer
# left its output, so it leaves by the output's bottom-right pixel, which no
# window that weston places covers, and rests off the output.
OUTPUT_CORNER = (OUTPUT[0] - 1, OUTPUT[1] - 1)
PARKED = (1250, 1000)
TOOLS = ("Xvfb", "weston", "xdotool", "import")

CLIENT = (659, 373)  # the main window's client area for 10000 x 6000 twips
QUESTION_MARK = (559, 40)  # the middle of "?" in that client area
EXIT_PICTURE = (636, 340)  # the middle of the exit picture there
ABOUT_RAIL = bytes((255, 87, 80)) * 400  # the about window's top pixel row, 465 px of it
ABOUT_BACKGROUND = (5, 100)  # pink background, from the about window's top-left corner
ABOUT_TITLE = (400, 40)  # the title label Метка1


def form_dat(width_twips, height_twips):
    """Form.dat as the program writes it for an outer size in twips."""
    return struct.pack("<Hf", 4, width_twips) + bytes(14) + struct.pack("<d", height_twips)


def changed_area(before, after):
    """The smallest rectangle of weston's output below its panel where two
    screenshots differ: left, top, right, bottom (inclusive), or None."""
    row_bytes = SCREEN[0] * 3
    span = OUTPUT[0] * 3
    left, right, rows = span, -1, []
    for y in range(PANEL, OUTPUT[1]):
        a = before[y * row_bytes:y * row_bytes + span]
        b = after[y * row_bytes:y * row_bytes + span]
        if a == b:
            continue
        rows.append(y)
        # The first and last differing bytes, from the bits where they differ.
        bits = int.from_bytes(a, "big") ^ int.from_bytes(b, "big")
        left = min(left, span - (bits.bit_length() + 7) // 8)
        right = max(right, span - 1 - ((bits & -bits).bit_length() - 1) // 8)
    if not rows:
        return None
    return left // 3, rows[0], right // 3, rows[-1]


def drawn(shot):
    """Whether weston has drawn its desktop below the panel: its output stays
    black until its shell has started, which takes a while on a busy machine."""
    row_bytes = SCREEN[0] * 3
    return any(shot[y * row_bytes:y * row_bytes + OUTPUT[0] * 3].strip(b"\0") for y in range(PANEL, OUTPUT[1], 16))


class Desktop:
    """Xvfb with weston on it, and the tools that act on them."""

    def __init__(self, home):
        self.home = home
        for name in ("config", "cache", "runtime"):
            os.makedirs(os.path.join(home, name), mode=0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")}
        self.env.update(XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                        XDG_RUNTIME_DIR=os.path.join(home, "runtime"), WAYLAND_DISPLAY="wayland-e2e")
        # No fading in at start-up or out on closing: a screenshot taken while
        # weston fades would make a wrong empty desktop to compare with.
        with open(os.path.join(home, "config", "weston.ini"), "w") as ini:
            ini.write("[shell]\nstartup-animation=none\nclose-animation=none\n")
        self.processes = []
        self.empty = None

    def start(self):
        xvfb, self.env["DISPLAY"] = start_xvfb(SCREEN, os.path.join(self.home, "xvfb.log"))
        self.processes.append(xvfb)
        self.spawn(["weston", "--backend=x11-backend.so", f"--socket={self.env['WAYLAND_DISPLAY']}",
                    f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", "--idle-time=0"], "weston.log")
        wait_for("weston's output window", lambda: self.run(
            ["xdotool", "search", "--onlyvisible", "--class", "^Weston Compositor$"], may_fail=True).strip())
        # weston follows the pointer from when it enters its window.
        self.run(["xdotool", "mousemove", str(PARKED[0]), str(PARKED[1]), "sleep", "0.1"])
        self.park_pointer()
        self.empty = self.still_screen("weston's desktop to be drawn", drawn)

    def stop(self):
        stop(self.processes)

    def spawn(self, argv, log, env=None, cwd=None):
        with open(os.path.join(self.home, log), "a") as errors:
            p = subprocess.Popen(argv, env=env or self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=errors, preexec_fn=end_with_this_script)
        self.processes.append(p)
        return p

    def run(self, argv, may_fail=False):
        done = subprocess.run(argv, env=self.env, capture_output=True, timeout=30)
        if done.returncode != 0 and not may_fail:
            raise AssertionError(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.decode().strip()}")
        return done.stdout.decode()

    def screenshot(self):
        """The X server's screen, 3 bytes a pixel, row after row."""
        return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                              capture_output=True, check=True, timeout=30).stdout

    def still_screen(self, what, ready=lambda shot: True):
        """A screenshot once two in a row, 0.2 s apart, are the same below the
        panel and `ready` holds for it."""
        last = [None]

        def still():
            shot = self.screenshot()
            same = last[0] is not None and changed_area(last[0], shot) is None
            last[0] = shot
            return shot if same and ready(shot) else None

        return wait_for(what, still, interval=0.2)

    def park_pointer(self):
        self.run(["xdotool", "mousemove", str(OUTPUT_CORNER[0]), str(OUTPUT_CORNER[1]), "sleep", "0.1",
                  "mousemove", str(PARKED[0]), str(PARKED[1])])

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"])
        self.park_pointer()

    def drag(self, button, start, steps):
        """Presses `button` at `start`, moves the pointer by each step in
        turn and lets go; gives where the pointer ended."""
        x, y = start
        script = ["mousemove", str(x), str(y), "sleep", "0.1", "mousedown", str(button), "sleep", "0.1"]
        for dx, dy in steps:
            x, y = x + dx, y + dy
            script += ["mousemove", str(x), str(y), "sleep", "0.05"]
        script += ["mouseup", str(button)]
        self.run(["xdotool"] + script)
        self.park_pointer()
        return x, y

    def about_window(self):
        """The about window's top-left corner, or None where its rail is not
        on the screen."""
        shot = self.screenshot()
        at = shot.find(ABOUT_RAIL)
        while at >= 0 and at % 3:
            at = shot.find(ABOUT_RAIL, at + 1)
        return None if at < 0 else (at // 3 % SCREEN[0], at // 3 // SCREEN[0])


class WaylandDesktopTest(unittest.TestCase):
    program = None  # set from the command line

    @classmethod
    def setUpClass(cls):
        missing = [t for t in TOOLS if shutil.which(t) is None]
        if missing:
            raise AssertionError(f"missing {', '.join(missing)} (scripts/setup installs them)")
        cls.base = tempfile.mkdtemp(prefix="e2e_wayland_")
        cls.desktop = Desktop(os.path.join(cls.base, "session"))
        cls.failed = False
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.stop()
            print(f"logs kept in {cls.base}", file=sys.stderr)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()
        if cls.failed:
            print(f"logs kept in {cls.base}", file=sys.stderr)
        else:
            shutil.rmtree(cls.base, ignore_errors=True)

    def setUp(self):
        self.process = None
        self.folder = os.path.join(self.base, self.id().rsplit(".", 1)[-1])
        os.makedirs(self.folder)
        shutil.copy2(self.program, os.path.join(self.folder, "tarvelina"))
        self.form_dat = os.path.join(self.folder, "Form.dat")
        self.stored = form_dat(10000, 6000)
        with open(self.form_dat, "wb") as f:
            f.write(self.stored)

    def tearDown(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        outcome = getattr(self, "_outcome", None)
        if outcome is not None and not outcome.success:
            type(self).failed = True
        # The next test starts from the empty desktop.
        wait_for("the desktop to be empty again",
                 lambda: changed_area(self.desktop.empty, self.desktop.screenshot()) is None)

    def start_program(self):
        """Starts the program on Wayland and gives its client area's top-left
        corner on the screen."""
        env = dict(self.desktop.env, QT_QPA_PLATFORM="wayland")
        del env["DISPLAY"]
        self.process = self.desktop.spawn([os.path.join(self.folder, "tarvelina")], "program.log", env=env,
                                          cwd=self.folder)

        def placed():
            self.assertIsNone(self.process.poll(), "the program ended at start-up (see program.log)")
            area = changed_area(self.desktop.empty, self.desktop.still_screen("the main window to settle"))
            return area if area and area[2] - area[0] + 1 > CLIENT[0] else None

        left, top, right, bottom = wait_for("the main window to be shown", placed)
        # Qt draws the frame: a title bar, and borders as wide on the left,
        # the right and below.
        border = (right - left + 1 - CLIENT[0]) // 2
        self.assertEqual(right - left + 1, CLIENT[0] + 2 * border, "the frame is not even on the left and right")
        return left + border, bottom - border - CLIENT[1] + 1

    def test_about_window_follows_a_left_drag_and_not_a_right_one(self):
        cx, cy = self.start_program()
        self.desktop.click(cx + QUESTION_MARK[0], cy + QUESTION_MARK[1])
        x, y = wait_for("the about window to be shown", self.desktop.about_window)

        # A drag by the background with the right button moves nothing.
        self.desktop.drag(3, (x + ABOUT_BACKGROUND[0], y + ABOUT_BACKGROUND[1]), [(20, 10)] * 5)
        time.sleep(0.5)
        self.assertEqual(self.desktop.about_window(), (x, y), "a right-button drag moved the about window")

        # With the left button, by the background and then by the title, it
        # follows the pointer's path, towards the middle of the screen (so
        # that its rail stays on it).
        for name, grip, steps in (("background", ABOUT_BACKGROUND, [(30, 15)] * 4 + [(-10, 25)] * 2),
                                  ("title", ABOUT_TITLE, [(-20, -5)] * 3 + [(0, -15)])):
            to_middle = (1 if x + 232 < OUTPUT[0] // 2 else -1, 1 if y + 156 < OUTPUT[1] // 2 else -1)
            steps = [(dx * to_middle[0], dy * to_middle[1]) for dx, dy in steps]
            start = (x + grip[0], y + grip[1])
            end = self.desktop.drag(1, start, steps)
            expected = (x + end[0] - start[0], y + end[1] - start[1])
            moved = wait_for(f"the about window to move to {expected} by its {name}",
                             lambda: self.desktop.about_window() == expected and expected, timeout=5)
            x, y = moved
        self.assertIsNone(self.process.poll(), "the program ended")

    def test_exit_picture_ends_the_program_and_leaves_form_dat(self):
        cx, cy = self.start_program()
        self.desktop.click(cx + EXIT_PICTURE[0], cy + EXIT_PICTURE[1])
        try:
            code = self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.fail("the program is still running 15 s after a click on its exit picture")
        self.assertEqual(code, 0)
        with open(self.form_dat, "rb") as f:
            self.assertEqual(f.read(), self.stored, "the exit picture changed Form.dat")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    WaylandDesktopTest.program = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
