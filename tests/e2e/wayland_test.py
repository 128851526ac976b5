#!/usr/bin/env python3
"""The built program on a Wayland desktop: weston, on its X11 back end inside
an Xvfb of its own, with the program on Qt's Wayland platform, driven by
xdotool.

    wayland_test.py PATH/TO/tarvelina [unittest options]

A Wayland client cannot learn where its windows stand, and the compositor
chooses the place, so the test finds the windows in screenshots of the X
server: the main window as what differs from the empty desktop, the about
window by the red rail along its top edge. weston runs with weston.ini
beside this script: no panel, no on-screen keyboard, no animations, and a
plain background, so that the empty desktop is that colour.

When a test fails, the logs (Xvfb's, weston's, the program's, with Form.dat)
and a screenshot taken as the failed test ended are kept under
e2e_failed_runs/ in the working directory (build/tests/e2e under CTest), and
the output names the folder; a run that passes leaves nothing behind.
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from e2e_support import KeepsLogsOfFailures, end_with_this_script, start_xvfb, stop, wait_for

SCREEN = (1280, 1024)  # the X server's; weston's output takes its top-left part
OUTPUT = (1200, 900)
WESTON_INI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "weston.ini")
# Where the pointer rests: weston keeps drawing its cursor where the pointer
# left its output, so it leaves by the output's bottom-right pixel, which no
# window that weston places covers, and rests off the output. The cursor's
# corner stays within CURSOR_CORNER pixels of the output's corner, left out
# of every comparison.
OUTPUT_CORNER = (OUTPUT[0] - 1, OUTPUT[1] - 1)
CURSOR_CORNER = 8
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


def background():
    """The desktop's colour from weston.ini (0xAARRGGBB), as 3 bytes."""
    ini = configparser.ConfigParser()
    ini.read(WESTON_INI)
    return (int(ini["shell"]["background-color"], 16) & 0xFFFFFF).to_bytes(3, "big")


EMPTY_ROW = background() * OUTPUT[0]


def changed_area(shot):
    """The smallest rectangle of weston's output where a screenshot differs
    from the empty desktop: left, top, right, bottom (inclusive), or None."""
    row_bytes = SCREEN[0] * 3
    span = OUTPUT[0] * 3
    left, right, rows = span, -1, []
    for y in range(OUTPUT[1]):
        a = EMPTY_ROW
        b = shot[y * row_bytes:y * row_bytes + span]
        if y >= OUTPUT[1] - CURSOR_CORNER:
            a, b = a[:-CURSOR_CORNER * 3], b[:-CURSOR_CORNER * 3]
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
        self.processes = []

    def start(self):
        xvfb, self.env["DISPLAY"] = start_xvfb(SCREEN, os.path.join(self.home, "xvfb.log"))
        self.processes.append(xvfb)
        self.spawn(["weston", "--backend=x11-backend.so", f"--socket={self.env['WAYLAND_DISPLAY']}",
                    f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", "--idle-time=0", f"--config={WESTON_INI}"],
                   "weston.log")
        wait_for("weston's output window", lambda: self.run(
            ["xdotool", "search", "--onlyvisible", "--class", "^Weston Compositor$"], may_fail=True).strip())
        # weston follows the pointer from when it enters its window.
        self.run(["xdotool", "mousemove", str(PARKED[0]), str(PARKED[1]), "sleep", "0.1"])
        self.park_pointer()
        # Its output stays black until its shell has drawn the desktop, which
        # takes a while on a busy machine.
        wait_for("weston's empty desktop to be drawn", self.empty)

    def empty(self):
        return changed_area(self.screenshot()) is None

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

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True, timeout=30)

    # The pauses in the pointer's moves below pace the input as a hand does;
    # none of them stands for a result. weston follows a drag of the about
    # window from where the pointer is when the program's request to move
    # it arrives, so the pause after each step lets that request come in
    # before the pointer goes on; a pause too short shows as a window short
    # of its place, which fails the test, never as a pass.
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


class WaylandDesktopTest(KeepsLogsOfFailures):
    program = None  # set from the command line

    @classmethod
    def setUpClass(cls):
        missing = [t for t in TOOLS if shutil.which(t) is None]
        if missing:
            raise AssertionError(f"missing {', '.join(missing)} (scripts/setup installs them)")
        cls.make_base("e2e_wayland_")
        desktop = Desktop(os.path.join(cls.base, "session"))
        cls.start_desktop(desktop, lambda: desktop.save_screenshot(os.path.join(cls.base, "start.png")))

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
        if self.failed_so_far():
            self.desktop.save_screenshot(os.path.join(self.base, self._testMethodName + ".png"))
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        # The next test starts from the empty desktop.
        wait_for("the desktop to be empty again", self.desktop.empty)

    def start_program(self):
        """Starts the program on Wayland and gives its client area's top-left
        corner on the screen."""
        env = dict(self.desktop.env, QT_QPA_PLATFORM="wayland")
        del env["DISPLAY"]
        self.process = self.desktop.spawn([os.path.join(self.folder, "tarvelina")], "program.log", env=env,
                                          cwd=self.folder)

        # weston shows only whole frames that the program has drawn, the
        # window's frame and its client area together: once the window is
        # larger than its client area it is all there.
        def placed():
            self.assertIsNone(self.process.poll(), "the program ended at start-up (see program.log)")
            area = changed_area(self.desktop.screenshot())
            return area if area and area[2] - area[0] + 1 > CLIENT[0] and area[3] - area[1] + 1 > CLIENT[1] else None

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

        # A drag by the background with the right button moves nothing, and
        # then the left button, by the background and then by the title,
        # makes it follow the pointer's path, towards the middle of the
        # screen (so that its rail stays on it). The left drag comes behind
        # the right one: once the window has followed it, a move by the right
        # drag would show as the right drag's offset.
        to_middle = (1 if x + 232 < OUTPUT[0] // 2 else -1, 1 if y + 156 < OUTPUT[1] // 2 else -1)
        right_steps = [(20 * to_middle[0], 10 * to_middle[1])] * 5
        right_start = (x + ABOUT_BACKGROUND[0], y + ABOUT_BACKGROUND[1])
        right_end = self.desktop.drag(3, right_start, right_steps)
        by_right = (right_end[0] - right_start[0], right_end[1] - right_start[1])
        for name, grip, steps in (("background", ABOUT_BACKGROUND, [(30, 15)] * 4 + [(-10, 25)] * 2),
                                  ("title", ABOUT_TITLE, [(-20, -5)] * 3 + [(0, -15)])):
            steps = [(dx * to_middle[0], dy * to_middle[1]) for dx, dy in steps]
            start = (x + grip[0], y + grip[1])
            end = self.desktop.drag(1, start, steps)
            expected = (x + end[0] - start[0], y + end[1] - start[1])
            also_right = (expected[0] + by_right[0], expected[1] + by_right[1])
            moved = wait_for(f"the about window to move to {expected} by its {name}",
                             lambda: next((at for at in [self.desktop.about_window()] if at in (expected, also_right)),
                                          None), timeout=5)
            if by_right != (0, 0):
                self.assertNotEqual(moved, also_right, "a right-button drag moved the about window")
                by_right = (0, 0)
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
