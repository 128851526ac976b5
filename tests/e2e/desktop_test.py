#!/usr/bin/env python3
"""The built program as a user meets it on a desktop: a real X server (Xvfb)
with a window manager (openbox, fluxbox, or the tests' own, which acts as
another window manager in each of its classes: it drops or overrides the
program's first requests to place its window, publishes no frame, names the
frame hint last, or maximises the window) or none, at scales of 1, 1.5, 1.75
and 2, driven with xdotool, wmctrl and fluxbox-remote.

    desktop_test.py PATH/TO/tarvelina [unittest arguments]
    desktop_test.py build/ui/tarvelina FluxboxTest.test_first_start_and_closing_through_the_frame

The tests' own window manager is taken from beside the program in the build
tree (build/tests/e2e/test_window_manager), or from TEST_WINDOW_MANAGER.

Each test class starts its own X server on a free display with its own
window manager, once for all its tests, and stops both at the end. Each test
copies the program into a fresh folder (Form.dat lies beside it), starts it,
acts on its window through the window manager and checks the window and
Form.dat; programs still running when a test ends are killed.

A class whose tests all pass leaves nothing behind. When a test fails, its
class's logs (the X server's, the window manager's, each run of the program's,
with its Form.dat) and a screenshot taken as the failed test ended are kept
under e2e_failed_runs/ in the working directory (build/tests/e2e under CTest),
and the output names the folder.
"""

import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
import e2e_support
from e2e_support import KeepsLogsOfFailures, Markers, end_with_this_script, start_xvfb, stop

PROGRAM = None  # the executable under test, from the command line
SCREEN = (1280, 1024)
TWIPS_PER_PIXEL = 15  # Qt on X11 at its default 96 dots per inch
NOMINAL_FRAME = (8, 27)  # what the outer size adds to the client area, in pixels
TOLERANCE = 2  # pixels
TITLE = "Тарвелина"
TOOLS = ("Xvfb", "xdotool", "wmctrl", "xwininfo", "xprop", "setpriv", "import")
QUESTION_MARK = (559, 40)  # the middle of "?" in the client area of 10000 x 6000 twips

# How each window manager is started, and the name it gives to wmctrl -m.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], "Openbox"),
    "fluxbox": (["fluxbox"], "Fluxbox"),
    "icewm": (["icewm"], "IceWM"),
}

# The tests' own window manager (test_window_manager.cpp; its path comes from
# TEST_WINDOW_MANAGER, set by CTest, or lies beside the program's in the build
# tree). Its frame, in device pixels, is unlike the one that the program takes
# before it learns the real one, so that learning it moves the window: a title
# bar of 44 px and borders of 2 px, which scales of 1.5 and 1.75 do not divide
# (Qt's logical pixels of the frame must cover them). Panels of 32 px lie
# above and below the work area. Each class under it adds the options that
# make it act as the window manager that the class is about (WM_OPTIONS; see
# test_window_manager.cpp). Under TestWindowManagerTest it drops the first
# three requests to move or resize a window once it has published the
# window's frame, as many as a busy fluxbox was seen to drop: after the first
# two, news of the window that Qt itself brings about (the configure event
# from before it was shown, the size hints that Qt sets with a new geometry)
# may make the program look at the window again; after the third, only the
# window manager's answer to the program's _NET_REQUEST_FRAME_EXTENTS does.
TEST_WM_FRAME = (2, 2, 44, 2)  # left, right, top, bottom
TEST_WM_WORK_AREA = (0, 32, 1280, 960)
TEST_WM_DROPS = 3


def use_test_window_manager(path):
    WINDOW_MANAGERS["test_window_manager"] = (
        [path, "--frame", ",".join(map(str, TEST_WM_FRAME)), "--work-area", ",".join(map(str, TEST_WM_WORK_AREA))],
        "test_window_manager")


class Failure(AssertionError):
    """The desktop or the program did not do what a scenario needs."""


def wait_for(what, probe, timeout=15.0, interval=0.05, seen=None):
    return e2e_support.wait_for(what, probe, timeout, interval, seen)


class Desktop:
    """Xvfb on a free display with a window manager (or none), and the tools
    that act on it."""

    def __init__(self, home, wm, env=None, wm_options=(), drawn_frame=None):
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR")}
        for name in ("config", "cache", "runtime"):
            os.makedirs(os.path.join(home, name), mode=0o700)
        self.env.update(
            HOME=home,  # where a window manager keeps its settings
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
            XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
            QT_QPA_PLATFORM="xcb",
        )
        self.env.update(env or {})
        self.wm_name = wm
        self.wm_options = list(wm_options)
        self.drawn_frame = drawn_frame
        self.logs = home
        self.xvfb = None
        self.wm = None
        self.markers = None

    def start(self):
        self.xvfb, self.env["DISPLAY"] = start_xvfb(SCREEN, os.path.join(self.logs, "xvfb.log"))
        self.markers = Markers(self.env["DISPLAY"])
        if self.wm_name is None:
            return
        argv, name = WINDOW_MANAGERS[self.wm_name]
        argv = argv + self.wm_options
        if self.wm_name == "fluxbox":
            # fluxbox-remote acts on the focused window only when allowed.
            os.makedirs(os.path.join(self.env["HOME"], ".fluxbox"), exist_ok=True)
            with open(os.path.join(self.env["HOME"], ".fluxbox", "init"), "w") as init:
                init.write("session.screen0.allowRemoteActions: true\n")
            # No wallpaper: setting it needs a picture viewer, and without
            # one fluxbox shows a message window over the desktop.
            with open(os.path.join(self.env["HOME"], ".fluxbox", "overlay"), "w") as overlay:
                overlay.write("background: none\n")
        running = None
        if self.wm_name == "openbox":
            # openbox announces itself before it has taken the windows that
            # exist and entered its main loop; a window mapped in between is
            # taken without the keyboard focus. It runs its start-up command
            # once it is in that loop.
            running = os.path.join(self.logs, "openbox-running")
            argv = argv + ["--startup", f"touch {shlex.quote(running)}"]
        self.wm = self.spawn(argv, self.wm_name + ".log")
        wait_for(f"{self.wm_name} to manage the screen",
                 lambda: name in self.run(["wmctrl", "-m"], may_fail=True))
        if running is not None:
            wait_for("openbox to run its start-up command", lambda: os.path.exists(running))
        # The work area is published once the window manager has laid out its
        # own panels.
        wait_for(f"{self.wm_name} to publish the work area",
                 lambda: "=" in self.run(["xprop", "-root", "_NET_WORKAREA"], may_fail=True))

    def stop(self):
        if self.markers is not None:
            self.markers.close()
        stop([p for p in (self.xvfb, self.wm) if p is not None])

    def screenshot(self, path):
        self.run(["import", "-window", "root", path], may_fail=True)

    def settle(self, window):
        """Waits until the window manager and the program that owns `window`
        have dealt with everything either of them sent the other before."""
        self.markers.program(int(window))
        if self.wm is not None:
            self.markers.window_manager(int(window))
            self.markers.program(int(window))

    def spawn(self, argv, log, cwd=None):
        with open(os.path.join(self.logs, log), "a") as stderr:
            return subprocess.Popen(argv, env=self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=stderr, preexec_fn=end_with_this_script)

    def run(self, argv, may_fail=False):
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} gave no answer in 30 s") from None
        if done.returncode != 0 and not may_fail:
            raise Failure(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    def work_area(self):
        """The screen's area that windows may take: x, y, width, height (the
        whole screen without a window manager)."""
        out = self.run(["xprop", "-root", "_NET_WORKAREA"], may_fail=True)
        if "=" not in out:
            return (0, 0) + SCREEN
        values = [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()[:4]]
        return tuple(values)

    def frame_extents(self, window):
        """left, right, top and bottom of the frame; none without a window
        manager, the drawn frame (`drawn_frame`) under one that publishes
        none, None while a window manager has not published them."""
        if self.wm is None:
            return 0, 0, 0, 0
        if self.drawn_frame is not None:
            return self.drawn_frame
        out = self.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], may_fail=True)
        if "=" not in out:
            return None
        left, right, top, bottom = (int(v) for v in out.split("=", 1)[1].split(","))
        return left, right, top, bottom

    def client(self, window):
        """The client area's position on the screen and its size."""
        fields = {}
        for line in self.run(["xwininfo", "-id", window]).splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def frame(self, window):
        """The frame that the window manager draws: x, y, width, height."""
        extents = self.frame_extents(window)
        if extents is None:
            raise Failure("the window manager reports no frame (_NET_FRAME_EXTENTS)")
        left, right, top, bottom = extents
        x, y, w, h = self.client(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def net_wm_state(self, window):
        return self.run(["xprop", "-id", window, "_NET_WM_STATE"], may_fail=True)


class Program:
    """One run of the program from its folder."""

    def __init__(self, desktop, folder, log, launcher=(), settle=True):
        self.desktop = desktop
        self.process = desktop.spawn([*launcher, os.path.join(folder, "tarvelina")], log, cwd=folder)
        self.window = wait_for("the main window to be shown", self.find_window)
        # Shown, framed and placed: the frame has been published (a window
        # manager may publish it late), and it stays where it is while the
        # program and the window manager deal with whatever is still on its
        # way between them. Without `settle`, only shown and framed: settling
        # sends the window news, which would make the program look at it.
        wait_for("the window manager to publish the frame", lambda: desktop.frame_extents(self.window))
        if not settle:
            return

        def settled():
            before = desktop.frame(self.window)
            desktop.settle(self.window)
            return desktop.frame(self.window) == before

        wait_for("the window to settle in its frame", settled, seen=lambda: desktop.frame(self.window))

    def find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended at start-up ({self.process.returncode})")
        out = self.desktop.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", f"^{TITLE}$"], may_fail=True)
        ids = out.split()
        return ids[0] if ids else None

    def client(self):
        return self.desktop.client(self.window)

    def frame(self):
        return self.desktop.frame(self.window)

    def ended(self, what, timeout=15.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program is still running {timeout:.0f} s after {what}") from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def resize_client(self, width, height):
        self.desktop.run(["xdotool", "windowsize", self.window, str(width), str(height)])
        wait_for(f"the client area to become {width} x {height}",
                 lambda: self.client()[2:] == (width, height))

    def close_through_frame(self):
        """The window manager's close, as from the title bar's close button."""
        self.desktop.run(["wmctrl", "-i", "-c", self.window])
        return self.ended("the window manager closed its window")

    def close_with_alt_f4(self):
        # The window manager closes the window that has the keyboard focus,
        # which it may give a while after it has made the window active.
        self.desktop.run(["xdotool", "windowactivate", "--sync", self.window])
        wait_for("the window to get the keyboard focus",
                 lambda: self.desktop.run(["xdotool", "getwindowfocus"]).strip() == self.window)
        self.desktop.run(["xdotool", "key", "--clearmodifiers", "alt+F4"])
        return self.ended("Alt+F4")


def record(width_twips, height_twips):
    """Form.dat as the program creates it for an outer size in twips."""
    return struct.pack("<Hf", 4, width_twips) + bytes(14) + struct.pack("<d", height_twips)


def record_for_client(width, height):
    return record((width + NOMINAL_FRAME[0]) * TWIPS_PER_PIXEL, (height + NOMINAL_FRAME[1]) * TWIPS_PER_PIXEL)


def read(path):
    with open(path, "rb") as f:
        return f.read()


DEFAULT_RECORD = bytes.fromhex("0400 00401C46" + "00" * 14 + "00000000 0070B740")  # 10000 x 6000 twips


class DesktopCase(KeepsLogsOfFailures):
    """A desktop under one window manager (WM; None for none), started once
    for the class; each test runs the program from fresh folders."""

    WM = None
    ENV = {}
    WM_OPTIONS = ()  # added to the window manager's command line
    DRAWN_FRAME = None  # the frame that a window manager draws and publishes nowhere

    @classmethod
    def setUpClass(cls):
        missing = [t for t in TOOLS + ((WINDOW_MANAGERS[cls.WM][0][0],) if cls.WM else ()) if shutil.which(t) is None]
        if missing:
            raise Failure(f"missing {', '.join(missing)} (scripts/setup installs them)")
        cls.make_base(f"e2e_desktop_{cls.__name__}_")
        cls.start_desktop(Desktop(os.path.join(cls.base, "session"), cls.WM, cls.ENV, cls.WM_OPTIONS, cls.DRAWN_FRAME))

    def setUp(self):
        self.running = []

    def tearDown(self):
        if self.failed_so_far():
            self.desktop.screenshot(os.path.join(self.base, self._testMethodName + ".png"))
        for p in self.running:
            p.kill()

    def folder(self, form_dat=None):
        folder = tempfile.mkdtemp(prefix=self._testMethodName + "_", dir=self.base)
        shutil.copy2(PROGRAM, os.path.join(folder, "tarvelina"))
        if form_dat is not None:
            with open(os.path.join(folder, "Form.dat"), "wb") as f:
                f.write(form_dat)
        return folder

    def start(self, folder, launcher=(), settle=True):
        p = Program(self.desktop, folder, os.path.basename(folder) + ".log", launcher, settle)
        self.running.append(p)
        return p

    def centring(self, program):
        """How far the frame's centre lies from the work area's, and a text
        that says so."""
        ax, ay, aw, ah = self.desktop.work_area()
        fx, fy, fw, fh = program.frame()
        dx = (2 * fx + fw - (2 * ax + aw)) / 2
        dy = (2 * fy + fh - (2 * ay + ah)) / 2
        return dx, dy, (f"frame {fw} x {fh} at ({fx}, {fy}) is not centred on the work area {aw} x {ah} "
                        f"at ({ax}, {ay}): its centre is off by ({dx:+.1f}, {dy:+.1f}) px")

    def centred(self, program):
        dx, dy, _ = self.centring(program)
        return abs(dx) <= TOLERANCE and abs(dy) <= TOLERANCE

    def assert_centred(self, program):
        dx, dy, message = self.centring(program)
        self.assertTrue(abs(dx) <= TOLERANCE and abs(dy) <= TOLERANCE, message)

    def assert_within_work_area(self, program):
        ax, ay, aw, ah = self.desktop.work_area()
        fx, fy, fw, fh = program.frame()
        self.assertTrue(ax <= fx and ay <= fy and fx + fw <= ax + aw and fy + fh <= ay + ah,
                        f"frame {fw} x {fh} at ({fx}, {fy}) runs beyond the work area {aw} x {ah} at ({ax}, {ay})")

    def assert_form_dat(self, path, expected, when):
        got = read(path)
        self.assertEqual(got, expected, f"Form.dat {when}:\n  {got.hex(' ')}\nexpected\n  {expected.hex(' ')}")


class WindowManagerScenarios:
    """What a user does with the window under a window manager; mixed into a
    DesktopCase per window manager."""

    def test_first_start_and_closing_through_the_frame(self):
        folder = self.folder()
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        self.assertTrue(os.path.exists(form_dat), "the first start created no Form.dat")
        self.assertEqual(read(form_dat), b"", "the first start left Form.dat not empty")
        _, _, w, h = p.client()
        self.assertEqual((w, h), (659, 373), "first start: client area not 10000 x 6000 twips (659 x 373)")
        self.assert_centred(p)
        code = p.close_through_frame()
        self.assertEqual(code, 0, "closing through the frame ended the program with an error")
        self.assert_form_dat(form_dat, DEFAULT_RECORD, "after closing at 10000 x 6000 twips")

    def test_centred_on_every_start(self):
        # The window manager frames the window while the program places it:
        # every start must end centred, however the two interleave.
        folder = self.folder(record_for_client(700, 420))
        for attempt in range(5):
            with self.subTest(start=attempt + 1):
                p = self.start(folder)
                self.assertEqual(p.client()[2:], (700, 420))
                self.assert_centred(p)
                p.kill()

    def test_resized_window_comes_back_at_its_size(self):
        folder = self.folder()
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        p.resize_client(800, 500)
        code = p.close_with_alt_f4()
        self.assertEqual(code, 0, "Alt+F4 ended the program with an error")
        self.assert_form_dat(form_dat, record_for_client(800, 500), "after closing at 800 x 500 px")
        again = self.start(folder)
        self.assertEqual(again.client()[2:], (800, 500), "restarted at another client area than 800 x 500")
        self.assert_centred(again)
        again.close_through_frame()
        self.assert_form_dat(form_dat, record_for_client(800, 500), "after closing unchanged")

    def test_exit_picture_ends_without_writing(self):
        stored = record_for_client(800, 500)
        folder = self.folder(stored)
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        p.resize_client(900, 600)
        # Изображение2 (32 x 32 px) stands 700 twips left of the window's right
        # edge, on the row 50 twips below the material list, whose bottom lies
        # 1100 twips above the window's (less up to one row: the list shows
        # whole rows).
        outer_w = (900 + NOMINAL_FRAME[0]) * TWIPS_PER_PIXEL
        outer_h = (600 + NOMINAL_FRAME[1]) * TWIPS_PER_PIXEL
        x = round((outer_w - 700) / TWIPS_PER_PIXEL) + 16
        y = round((outer_h - 1050) / TWIPS_PER_PIXEL) + 10
        self.desktop.run(["xdotool", "mousemove", "--window", p.window, str(x), str(y), "click", "1"])
        code = p.ended(f"a click on the exit picture at ({x}, {y}) in the window")
        self.assertEqual(code, 0, "the exit picture ended the program with an error")
        self.assert_form_dat(form_dat, stored, "after the exit picture")

    def test_read_only_file_is_used_and_kept(self):
        stored = record_for_client(800, 500)
        folder = self.folder(stored)
        form_dat = os.path.join(folder, "Form.dat")
        os.chmod(form_dat, 0o444)
        # Root may write any file: the program runs without that privilege.
        launcher = ("setpriv", "--bounding-set", "-dac_override") if os.geteuid() == 0 else ()
        p = self.start(folder, launcher)
        self.assertEqual(p.client()[2:], (800, 500), "a read-only Form.dat did not give the window its size")
        p.resize_client(900, 600)
        code = p.close_through_frame()
        self.assertEqual(code, 0, "closing through the frame ended the program with an error")
        self.assert_form_dat(form_dat, stored, "after closing with a read-only Form.dat")

    def test_maximised_close_comes_back_with_its_title_bar_on_the_screen(self):
        folder = self.folder()
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        self.desktop.run(["wmctrl", "-i", "-r", p.window, "-b", "add,maximized_vert,maximized_horz"])
        wait_for("the window to be maximised", lambda: "MAXIMIZED_HORZ" in self.desktop.net_wm_state(p.window)
                 and "MAXIMIZED_VERT" in self.desktop.net_wm_state(p.window))
        ax, ay, aw, ah = self.desktop.work_area()
        wait_for("the maximised window to fill the work area", lambda: p.frame()[2:] == (aw, ah))
        maximised = p.client()
        p.close_through_frame()
        self.assert_form_dat(form_dat, record_for_client(*maximised[2:]), "after a maximised close")
        for attempt in range(3):
            with self.subTest(start=attempt + 1):
                again = self.start(folder)
                fx, fy, fw, fh = again.frame()
                self.assertTrue(ax <= fx < ax + aw and ay <= fy < ay + ah,
                                f"after a maximised close the frame's top-left corner is at ({fx}, {fy}), "
                                f"off the work area {aw} x {ah} at ({ax}, {ay}): the title bar cannot be reached")
                self.assert_within_work_area(again)
                again.kill()
        # The title bar still moves the window.
        again = self.start(folder)
        fx, fy, _, _ = again.frame()
        grab = (fx + 300, fy + 8)
        # Paced as a hand drags; the result is waited for below.
        self.desktop.run(["xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1", "sleep", "0.2",
                          "mousemove", str(grab[0] + 30), str(grab[1] + 20), "sleep", "0.2",
                          "mousemove", str(grab[0] + 60), str(grab[1] + 40), "sleep", "0.2", "mouseup", "1"])
        wait_for("the window to follow a drag of its title bar", lambda: again.frame()[:2] != (fx, fy), timeout=5,
                 seen=lambda: f"frame {again.frame()}, work area {self.desktop.work_area()}, "
                 f"{self.desktop.net_wm_state(again.window).strip()}")
        again.close_through_frame()

    def test_size_from_a_larger_screen_is_fitted_to_the_work_area(self):
        # Maximised on 1920 x 1080: far larger than this screen, yet below
        # twice the desktop, so it is fitted rather than refused.
        folder = self.folder(record(28920, 16320))
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        self.assert_within_work_area(p)
        # Fitted so that the frame fills the work area, once the window has
        # learnt its frame (see below).
        _, _, aw, ah = self.desktop.work_area()
        left, right, top, bottom = self.desktop.frame_extents(p.window)
        fitted = (aw - left - right, ah - top - bottom)
        wait_for("the size fitted to the frame", lambda: p.client()[2:] == fitted, timeout=5,
                 seen=lambda: f"client area {p.client()[2:]}, frame extents {self.desktop.frame_extents(p.window)}")
        client = p.client()
        self.assertEqual(client[2:], fitted)
        p.close_through_frame()
        self.assert_form_dat(form_dat, record_for_client(*client[2:]), "after closing a fitted window")
        # The fitted size fits: it comes back unchanged.
        again = self.start(folder)
        # It starts fitted against the frame it assumes, and grows back once
        # it learns the real one, which a busy window manager may publish late.
        wait_for(f"the fitted size {client[2:]} to come back", lambda: again.client()[2:] == client[2:], timeout=5,
                 seen=lambda: f"client area {again.client()[2:]}, "
                 f"frame extents {self.desktop.frame_extents(again.window)}")
        self.assertEqual(again.client()[2:], client[2:])
        again.close_through_frame()
        self.assert_form_dat(form_dat, record_for_client(*client[2:]), "after closing the fitted window unchanged")

    def test_about_window_stays_off_taskbars_and_pagers(self):
        p = self.start(self.folder())
        self.desktop.run(["xdotool", "mousemove", "--window", p.window, str(QUESTION_MARK[0]), str(QUESTION_MARK[1]),
                          "click", "1"])
        about = wait_for("the about window to be shown", lambda: self.desktop.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(p.process.pid), "--name", "^Форма2$"],
            may_fail=True).split())[0]
        # The window manager has taken the window, with the states it read
        # from it, before it shows it.
        state = self.desktop.net_wm_state(about)
        for hint in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
            self.assertIn(hint, state, f"the about window's states lack {hint}")


class OpenboxTest(WindowManagerScenarios, DesktopCase):
    WM = "openbox"


class FluxboxTest(WindowManagerScenarios, DesktopCase):
    # fluxbox publishes its frame only after the window is first exposed.
    WM = "fluxbox"

    def toggle_frame(self, program):
        """fluxbox takes the frame off the window, or puts it back."""
        before = self.desktop.frame_extents(program.window)
        self.desktop.run(["xdotool", "windowactivate", "--sync", program.window])
        self.desktop.run(["fluxbox-remote", "ToggleDecor"])
        wait_for("fluxbox to change the frame", lambda: self.desktop.frame_extents(program.window) != before)

    def test_another_frame_keeps_an_untouched_window_centred(self):
        p = self.start(self.folder())
        self.toggle_frame(p)
        wait_for("the window to be centred without its frame", lambda: self.centred(p), timeout=5,
                 seen=lambda: self.centring(p)[2])

    def test_a_window_moved_by_the_user_stays_where_it_was_put(self):
        p = self.start(self.folder())
        self.desktop.run(["xdotool", "windowmove", p.window, "100", "80"])
        wait_for("the window to move", lambda: p.client()[:2] == (100, 80))
        self.toggle_frame(p)
        # Once the program and fluxbox have dealt with the new frame, any
        # placing again would have happened.
        self.desktop.settle(p.window)
        self.assertEqual(p.client()[:2], (100, 80), "a window that the user moved was placed again")


class FittedAtItsScale:
    """A stored size larger than the screen, at the scale of the class's
    desktop; mixed into a DesktopCase with a window manager."""

    # 1100 x 880 px: larger than the screen's 853 x 683 logical pixels at a
    # scale of 1.5 and 731 x 585 at 1.75, yet below twice them, so it is
    # fitted rather than refused.
    LARGER = record(16500, 13200)
    # What the frame may miss of the work area's width and height, in device
    # pixels: the frame's two edges rounded up to whole logical pixels (less
    # than a logical pixel each), the work area's logical size rounded (half
    # a logical pixel) and the client's device size rounded (half a device
    # pixel). Less than 4.25 at a scale of 1.5 and 4.875 at 1.75.
    FILL_SLACK = 4

    def test_size_from_a_larger_screen_is_fitted_to_the_work_area(self):
        p = self.start(self.folder(self.LARGER))
        # Not a device pixel of the frame beyond the work area.
        self.assert_within_work_area(p)
        ax, ay, aw, ah = self.desktop.work_area()
        fx, fy, fw, fh = p.frame()
        self.assertTrue(aw - fw <= self.FILL_SLACK and ah - fh <= self.FILL_SLACK,
                        f"frame {fw} x {fh} at ({fx}, {fy}) leaves more than {self.FILL_SLACK} px of the work area "
                        f"{aw} x {ah} at ({ax}, {ay}) unfilled")


class ScaledDisplayTest(FittedAtItsScale, DesktopCase):
    """At a fractional scale an untouched window writes back what it read,
    and a size larger than the screen is fitted to the work area."""

    WM = "openbox"
    ENV = {"QT_SCALE_FACTOR": "1.75"}

    def test_untouched_window_writes_back_what_it_read(self):
        cases = {"first start": None}
        # Client heights whose device pixels at this scale round unevenly.
        cases.update({f"{w} x {h} px": record_for_client(w, h) for w, h in ((659, 402), (600, 406), (640, 414))})
        for name, stored in cases.items():
            with self.subTest(name):
                folder = self.folder(stored)
                form_dat = os.path.join(folder, "Form.dat")
                p = self.start(folder)
                self.assert_centred(p)
                p.close_through_frame()
                self.assert_form_dat(form_dat, DEFAULT_RECORD if stored is None else stored,
                                     "after a start and a close of the untouched window")


class TestWindowManagerCase(DesktopCase):
    """A desktop under the tests' own window manager, which acts as the
    window manager that a class is about (WM_OPTIONS), and what it logs."""

    WM = "test_window_manager"
    # The default client area, with its frame centred on the work area, in
    # device pixels: at a scale of 1, a frame of 663 x 419 px at (308, 302).
    CENTRED = (310, 346, 659, 373)
    # The client area when the window asks to be shown: placed for the frame
    # that the program assumes until it learns the real one (4 px borders
    # left, right and below, a title bar of 23 px with the top border), so
    # that it is shown where it will stand, give or take the two frames'
    # difference. At a scale of 1: a frame of 667 x 400 px centred on the
    # work area of 1280 x 960 at (0, 32), at (306, 312) (halves rounded down),
    # the client area 4 px right of its left edge and 23 px below its top.
    MAPPED = (310, 335, 659, 373)

    def log_size(self):
        return os.path.getsize(os.path.join(self.desktop.logs, self.WM + ".log"))

    def logged(self, window, log_from):
        """What the window manager did with `window`, in turn, from its log as
        it stands after `log_from`: pairs of what ("mapped", "dropped",
        "answered", ...) and the client area (x, y, width, height) or None."""
        with open(os.path.join(self.desktop.logs, self.WM + ".log")) as log:
            log.seek(log_from)
            lines = [line.split() for line in log]
        return [(fields[0], tuple(int(v) for v in fields[2].split(",") + fields[3].split("x"))
                 if len(fields) == 4 else None) for fields in lines if fields[1:2] == [str(int(window))]]

    def dropped_requests(self, window, log_from):
        """The client areas that the window manager was asked for and
        dropped."""
        return [area for what, area in self.logged(window, log_from) if what == "dropped"]

    def assert_centred_although_dropped(self):
        log_from = self.log_size()
        p = self.start(self.folder(), settle=False)
        wait_for(f"the window manager to drop {TEST_WM_DROPS} requests",
                 lambda: len(self.dropped_requests(p.window, log_from)) == TEST_WM_DROPS,
                 seen=lambda: f"dropped {self.dropped_requests(p.window, log_from)}")
        self.assertEqual(self.dropped_requests(p.window, log_from), [self.CENTRED] * TEST_WM_DROPS,
                         "the dropped requests were not all for the centred place")
        # Nothing but the program acts on the window until it stands there:
        # the program finds out on its own that its requests were dropped.
        wait_for("the window to be placed again", lambda: p.client() == self.CENTRED, timeout=5,
                 seen=lambda: f"client area {p.client()}")
        self.desktop.settle(p.window)
        self.assertEqual(p.client(), self.CENTRED, "the window did not stay where it was placed again")
        self.assert_centred(p)


class TestWindowManagerTest(TestWindowManagerCase):
    """Under the tests' own window manager, which drops the program's requests
    to place its window for the frame that it has just learnt: the program
    finds the window elsewhere than it asked, and asks again. Before that,
    the window is shown where it is placed for the frame assumed."""

    WM_OPTIONS = ("--drop", str(TEST_WM_DROPS))

    def test_centred_although_its_first_requests_were_dropped(self):
        self.assert_centred_although_dropped()

    def test_shown_where_placed_for_the_assumed_frame(self):
        log_from = self.log_size()
        p = self.start(self.folder(), settle=False)
        mapped = [area for what, area in self.logged(p.window, log_from) if what == "mapped"]
        self.assertEqual(mapped, [self.MAPPED], "the window asked to be shown elsewhere than placed for the frame "
                         "assumed before the real one is known")


class TestWindowManagerScaledTest(FittedAtItsScale, TestWindowManagerTest):
    """The same at fractional scales, where the program asks the X server
    for device pixels itself, and a frame that the scale does not divide
    around a size fitted to the work area."""

    ENV = {"QT_SCALE_FACTOR": "1.75"}
    CENTRED = (63, 207, 1153, 653)  # frame 1157 x 699 px at (61, 163)
    # In logical pixels the work area is 731 x 549 at (0, 18) (each of 1280 x
    # 960 at (0, 32) divided by 1.75 and rounded), the assumed frame 667 x 400
    # at (32, 92) and the client area at (36, 115): (63, 201.25) device
    # pixels, rounded, and 659 x 373 times 1.75, rounded.
    MAPPED = (63, 201, 1153, 653)


class TestWindowManagerScaledByOneAndAHalfTest(TestWindowManagerScaledTest):
    ENV = {"QT_SCALE_FACTOR": "1.5"}
    CENTRED = (146, 252, 989, 560)  # frame 993 x 606 px at (144, 208)
    # Work area 853 x 640 at (0, 21) logical pixels, assumed frame 667 x 400 at
    # (93, 141), client area at (97, 164): (145.5, 246) device pixels, halves
    # rounded up, and 988.5 x 559.5 likewise.
    MAPPED = (146, 246, 989, 560)


class TestWindowManagerFrameHintLastTest(TestWindowManagerCase):
    """A window manager that names _NET_FRAME_EXTENTS last in _NET_SUPPORTED,
    after a thousand other hints, and drops the program's first requests:
    the program reads the whole list, so it asks for its frame after each
    placement, and the answer alone tells it that its request was dropped."""

    WM_OPTIONS = ("--drop", str(TEST_WM_DROPS), "--frame-atom-last")

    def test_centred_although_its_first_requests_were_dropped(self):
        self.assert_centred_although_dropped()


class PlacedAgainWhenOverridden:
    """A window manager that carries out the program's first requests to
    place its window elsewhere than asked, and tells it no more than the
    ConfigureNotify of where the window then stands: the program places the
    window again on that news alone, until it stands centred. The window
    manager overrides three requests, as many as the program may send on
    other news (news from before the window was first exposed, an answer to
    its request for the frame; a look that finds the window resized asks for
    the size and the place apart), so that after the last one a
    ConfigureNotify is all that can make the program look again. Mixed into a
    TestWindowManagerCase whose WM_OPTIONS give --override 3,...; LOGGED is
    what the window manager logs about the window until it takes a request."""

    def test_placed_again_where_overridden(self):
        log_from = self.log_size()
        p = self.start(self.folder(), settle=False)

        def done():
            return [what for what, _ in self.logged(p.window, log_from)]

        wait_for("the window manager to override 3 requests", lambda: done().count("overrode") == 3,
                 seen=lambda: f"logged {done()}")
        wait_for("the window to be placed again", lambda: p.client() == self.CENTRED, timeout=5,
                 seen=lambda: f"client area {p.client()}, window manager's log {done()}")
        self.desktop.settle(p.window)
        self.assertEqual(done()[:len(self.LOGGED)], self.LOGGED, "the window manager did not act as this class "
                         "is about")
        self.assertEqual(p.client(), self.CENTRED, "the window did not stay where it was placed again")
        self.assert_centred(p)


class TestWindowManagerOverridingAfterItAnswersTest(PlacedAgainWhenOverridden, TestWindowManagerCase):
    """A window manager that drops the program's first request to place its
    window, answers the program's first request for the frame and none after
    it, and then carries out three requests 40 px right of and 30 px below
    where it was asked, 60 px narrower and 40 px lower."""

    WM_OPTIONS = ("--drop", "1", "--answers", "1", "--override", "3,40,30,-60,-40")
    LOGGED = ["mapped", "dropped", "answered", "overrode", "overrode", "overrode", "took"]


class TestWindowManagerWithoutFramesTest(PlacedAgainWhenOverridden, TestWindowManagerCase):
    """A window manager that publishes no frame (the program takes the one
    that Qt makes out from the window's parent, and asks for none) and
    carries out three requests 40 px right of and 30 px below where it was
    asked. The window does not move within its frame, so the window
    manager's synthetic ConfigureNotify is the only news of it."""

    WM_OPTIONS = ("--drop", "0", "--no-frame-extents", "--override", "3,40,30,0,0")
    DRAWN_FRAME = TEST_WM_FRAME
    LOGGED = ["mapped", "overrode", "overrode", "overrode", "took"]


class TestWindowManagerMaximisingTest(TestWindowManagerCase):
    """A window manager that maximises the window before it shows it, and
    says so in _NET_WM_STATE only once the program has asked to place the
    window, in a flush of its own; while the window is maximised it leaves
    the program's requests unanswered. The program stops placing a window
    that is maximised before it settled, and places it no more once it is
    restored: it stands where the window manager restores it, where it was
    shown (MAPPED)."""

    WM_OPTIONS = ("--drop", "0", "--maximise")

    def test_maximised_before_it_settled_is_left_alone(self):
        p = self.start(self.folder(), settle=False)
        wait_for("the window manager to say that the window is maximised",
                 lambda: all(state in self.desktop.net_wm_state(p.window)
                             for state in ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")))
        # Only the state tells the program: the window manager sends nothing
        # else until the window is restored (and the settling markers would).
        self.desktop.markers.program(int(p.window))
        self.desktop.run(["wmctrl", "-i", "-r", p.window, "-b", "remove,maximized_vert,maximized_horz"])
        wait_for("the window manager to restore the window", lambda: p.client() == self.MAPPED,
                 seen=lambda: f"client area {p.client()}, {self.desktop.net_wm_state(p.window).strip()}")
        self.desktop.settle(p.window)
        self.assertEqual(p.client(), self.MAPPED, "the window, maximised before it settled, was placed again once "
                         "restored")


class TestWindowManagerOptionsTest(unittest.TestCase):
    """The tests' own window manager refuses a command line that it cannot
    follow, with its usage, so that no class runs under another window
    manager than it names. Without an X server, one that it follows ends on
    the connection instead."""

    def test_command_lines(self):
        argv = WINDOW_MANAGERS["test_window_manager"][0]
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        refused = {
            "an unknown option": ["--drops", "3"],
            "an option without its value": ["--drop"],
            "a count that does not read": ["--drop", "three"],
            "a negative count": ["--answers", "-1"],
            "too few numbers": ["--override", "3,40,30,0"],
            "no work area": None,
        }
        for name, options in refused.items():
            with self.subTest(name):
                done = subprocess.run(argv[:3] if options is None else argv + options, env=env,
                                      capture_output=True, text=True, timeout=10)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("usage: test_window_manager --frame", done.stderr)
        with self.subTest("every option"):
            done = subprocess.run(argv + ["--drop", "0", "--override", "3,40,30,-60,-40", "--answers", "1",
                                          "--no-frame-extents", "--frame-atom-last", "--maximise"],
                                  env=env, capture_output=True, text=True, timeout=10)
            self.assertEqual((done.returncode, done.stderr), (1, "cannot connect to the X server\n"))


class ScaleTwoTest(DesktopCase):
    """At twice the scale the screen holds 640 x 512 logical pixels, less
    than the default size."""

    WM = "openbox"
    ENV = {"QT_SCALE_FACTOR": "2"}

    def test_default_size_fits_the_screen(self):
        folder = self.folder()
        p = self.start(folder)
        self.assert_within_work_area(p)
        self.assert_centred(p)
        # Fitted in width only: the frame fills the work area's width (less
        # the frame's device pixels that Qt rounds up to logical ones).
        _, _, aw, _ = self.desktop.work_area()
        _, _, fw, _ = p.frame()
        self.assertGreaterEqual(fw, aw - TOLERANCE)
        _, _, w, _ = p.client()
        p.close_through_frame()
        # The fitted width, in logical pixels (two device pixels) of 15 twips.
        self.assert_form_dat(os.path.join(folder, "Form.dat"), record((w // 2 + NOMINAL_FRAME[0]) * TWIPS_PER_PIXEL, 6000),
                             "after closing the fitted window")


class ScaledByOneAndAHalfTest(ScaledDisplayTest):
    ENV = {"QT_SCALE_FACTOR": "1.5"}


class NoWindowManagerTest(DesktopCase):
    WM = None

    def test_centred_without_a_frame(self):
        folder = self.folder()
        p = self.start(folder)
        self.assertEqual(p.client()[2:], (659, 373))
        self.assert_centred(p)

    def test_size_from_a_larger_screen_is_fitted_to_the_screen(self):
        p = self.start(self.folder(record(28920, 16320)))
        self.assert_within_work_area(p)


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        print(__doc__)
        sys.exit(2)
    PROGRAM = os.path.abspath(sys.argv[1])
    use_test_window_manager(os.environ.get("TEST_WINDOW_MANAGER") or os.path.join(
        os.path.dirname(PROGRAM), os.pardir, "tests", "e2e", "test_window_manager"))
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
