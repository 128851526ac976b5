#!/usr/bin/env python3
"""The built program as a user meets it on a desktop: a real X server (Xvfb)
with a window manager (openbox), driven with xdotool and wmctrl.

    desktop_test.py PATH/TO/tarvelina

Each scenario copies the program into a fresh folder (Form.dat lies beside
it), starts it, acts on its window through the window manager and checks the
window and Form.dat. The test starts its own X server on a free display and
its own window manager, and stops both at the end.
"""

import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback

SCREEN = (1280, 1024)
TWIPS_PER_PIXEL = 15  # Qt on X11 at its default 96 dots per inch
NOMINAL_FRAME = (8, 27)  # what the outer size adds to the client area, in pixels
TOLERANCE = 2  # pixels
TITLE = "Тарвелина"
TOOLS = ("Xvfb", "openbox", "xdotool", "wmctrl", "xwininfo", "xprop", "setpriv")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=15.0, interval=0.05):
    """Polls probe() until it gives something true, and gives that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def die_with_parent():
    # The X server, the window manager and the program end with this script,
    # even when it is killed (by a CTest time-out, say).
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Desktop:
    """Xvfb on a free display with openbox, and the tools that act on it."""

    def __init__(self, home):
        self.env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        for name in ("config", "cache", "runtime"):
            os.makedirs(os.path.join(home, name), mode=0o700)
        self.env.update(
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
            XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
            QT_QPA_PLATFORM="xcb",
        )
        self.logs = home
        self.xvfb = None
        self.wm = None

    def start(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.logs, "xvfb.log"), "w"), preexec_fn=die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            # Written once the server takes connections.
            ready, _, _ = select.select([pipe], [], [], 30)
            number = pipe.readline().strip() if ready else ""
        check(number.isdigit(), f"Xvfb gave no display number (exit {self.xvfb.poll()}; "
                                f"see {self.logs}/xvfb.log)")
        self.env["DISPLAY"] = ":" + number
        self.wm = self.spawn(["openbox", "--sm-disable"], "openbox.log")
        wait_for("openbox to manage the screen",
                 lambda: "Openbox" in self.run(["wmctrl", "-m"], may_fail=True))

    def stop(self):
        for p in (self.wm, self.xvfb):
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def spawn(self, argv, log, cwd=None):
        return subprocess.Popen(argv, env=self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.logs, log), "a"),
                                preexec_fn=die_with_parent)

    def run(self, argv, may_fail=False):
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} gave no answer in 30 s") from None
        if done.returncode != 0 and not may_fail:
            raise Failure(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    def work_area(self):
        """The screen's area that windows may take: x, y, width, height."""
        out = self.run(["xprop", "-root", "_NET_WORKAREA"])
        values = [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()[:4]]
        return tuple(values)

    def frame_extents(self, window):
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
        check(extents is not None, "the window manager reports no frame (_NET_FRAME_EXTENTS)")
        left, right, top, bottom = extents
        x, y, w, h = self.client(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def net_wm_state(self, window):
        return self.run(["xprop", "-id", window, "_NET_WM_STATE"], may_fail=True)


class Program:
    """One run of the program from its folder."""

    def __init__(self, desktop, folder, log, launcher=()):
        self.desktop = desktop
        self.process = desktop.spawn([*launcher, os.path.join(folder, "tarvelina")], log, cwd=folder)
        self.window = wait_for("the main window to be shown", self.find_window)
        # Shown, framed and placed: the frame stands still at the same place.
        last = []

        def settled():
            extents = desktop.frame_extents(self.window)
            place = desktop.frame(self.window) if extents else None
            still = place is not None and last == [place]
            last[:] = [place]
            return still

        wait_for("the window to settle in its frame", settled, interval=0.2)

    def find_window(self):
        check(self.process.poll() is None, f"the program ended at start-up ({self.process.returncode})")
        out = self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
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
        self.desktop.run(["xdotool", "windowactivate", "--sync", self.window])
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


def check_centred(desktop, program):
    ax, ay, aw, ah = desktop.work_area()
    fx, fy, fw, fh = program.frame()
    dx = (2 * fx + fw - (2 * ax + aw)) / 2
    dy = (2 * fy + fh - (2 * ay + ah)) / 2
    check(abs(dx) <= TOLERANCE and abs(dy) <= TOLERANCE,
          f"frame {fw} x {fh} at ({fx}, {fy}) is not centred on the work area {aw} x {ah} at ({ax}, {ay}): "
          f"its centre is off by ({dx:+.1f}, {dy:+.1f}) px")


class Scenarios:
    def __init__(self, desktop, program, base):
        self.desktop = desktop
        self.program = program
        self.base = base
        self.running = []

    def folder(self, name, form_dat=None):
        folder = os.path.join(self.base, name)
        os.makedirs(folder)
        shutil.copy2(self.program, os.path.join(folder, "tarvelina"))
        if form_dat is not None:
            with open(os.path.join(folder, "Form.dat"), "wb") as f:
                f.write(form_dat)
        return folder

    def start(self, folder, launcher=()):
        p = Program(self.desktop, folder, os.path.basename(folder) + ".log", launcher)
        self.running.append(p)
        return p

    def first_start_and_closing_through_the_frame(self):
        folder = self.folder("first_start")
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        check(os.path.exists(form_dat), "the first start created no Form.dat")
        check(read(form_dat) == b"", f"the first start left Form.dat {read(form_dat).hex(' ')}, not empty")
        _, _, w, h = p.client()
        check((w, h) == (659, 373), f"first start: client area {w} x {h}, not 10000 x 6000 twips (659 x 373)")
        check_centred(self.desktop, p)
        code = p.close_through_frame()
        check(code == 0, f"closing through the frame ended the program with {code}")
        expected = bytes.fromhex("0400 00401C46" + "00" * 14 + "00000000 0070B740")
        got = read(form_dat)
        check(got == expected, f"Form.dat after closing at 10000 x 6000 twips:\n  {got.hex(' ')}\n"
                               f"expected\n  {expected.hex(' ')}")

    def resized_window_comes_back_at_its_size(self):
        folder = self.folder("resized")
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        p.resize_client(800, 500)
        code = p.close_with_alt_f4()
        check(code == 0, f"Alt+F4 ended the program with {code}")
        check(read(form_dat) == record_for_client(800, 500),
              f"Form.dat after closing at 800 x 500 px: {read(form_dat).hex(' ')}, "
              f"expected {record_for_client(800, 500).hex(' ')}")
        again = self.start(folder)
        _, _, w, h = again.client()
        check((w, h) == (800, 500), f"restarted at a client area of {w} x {h}, not 800 x 500")
        check_centred(self.desktop, again)
        again.close_through_frame()
        check(read(form_dat) == record_for_client(800, 500), "closing unchanged changed Form.dat")

    def exit_picture_ends_without_writing(self):
        stored = record_for_client(800, 500)
        folder = self.folder("exit_picture", stored)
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
        check(code == 0, f"the exit picture ended the program with {code}")
        check(read(form_dat) == stored, f"the exit picture changed Form.dat to {read(form_dat).hex(' ')}")

    def read_only_file_is_used_and_kept(self):
        stored = record_for_client(800, 500)
        folder = self.folder("read_only", stored)
        form_dat = os.path.join(folder, "Form.dat")
        os.chmod(form_dat, 0o444)
        # Root may write any file: the program runs without that privilege.
        launcher = ("setpriv", "--bounding-set", "-dac_override") if os.geteuid() == 0 else ()
        p = self.start(folder, launcher)
        _, _, w, h = p.client()
        check((w, h) == (800, 500), f"a read-only Form.dat gave a client area of {w} x {h}, not 800 x 500")
        p.resize_client(900, 600)
        code = p.close_through_frame()
        check(code == 0, f"closing through the frame ended the program with {code}")
        check(read(form_dat) == stored, f"closing changed the read-only Form.dat to {read(form_dat).hex(' ')}")

    def maximised_close_comes_back_with_its_title_bar_on_the_screen(self):
        folder = self.folder("maximised")
        form_dat = os.path.join(folder, "Form.dat")
        p = self.start(folder)
        self.desktop.run(["wmctrl", "-i", "-r", p.window, "-b", "add,maximized_vert,maximized_horz"])
        wait_for("the window to be maximised", lambda: "MAXIMIZED_HORZ" in self.desktop.net_wm_state(p.window)
                 and "MAXIMIZED_VERT" in self.desktop.net_wm_state(p.window))
        ax, ay, aw, ah = self.desktop.work_area()
        wait_for("the maximised window to fill the work area", lambda: p.frame()[2:] == (aw, ah))
        maximised = p.client()
        p.close_through_frame()
        check(read(form_dat) == record_for_client(*maximised[2:]),
              f"Form.dat after a maximised close: {read(form_dat).hex(' ')}, "
              f"expected {record_for_client(*maximised[2:]).hex(' ')}")
        again = self.start(folder)
        fx, fy, fw, fh = again.frame()
        check(ax <= fx < ax + aw and ay <= fy < ay + ah,
              f"after a maximised close the frame's top-left corner is at ({fx}, {fy}), "
              f"off the work area {aw} x {ah} at ({ax}, {ay}): the title bar cannot be reached")
        # The title bar still moves the window.
        grab = (max(fx, 0) + 300, max(fy, 0) + 8)
        self.desktop.run(["xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1", "sleep", "0.2",
                          "mousemove", str(grab[0] + 30), str(grab[1] + 20), "sleep", "0.2",
                          "mousemove", str(grab[0] + 60), str(grab[1] + 40), "sleep", "0.2", "mouseup", "1"])
        wait_for("the window to follow a drag of its title bar",
                 lambda: again.frame()[:2] != (fx, fy), timeout=5)
        again.close_through_frame()

    def run_all(self):
        names = ("first_start_and_closing_through_the_frame",
                 "resized_window_comes_back_at_its_size",
                 "exit_picture_ends_without_writing",
                 "read_only_file_is_used_and_kept",
                 "maximised_close_comes_back_with_its_title_bar_on_the_screen")
        passed = failed = 0
        for name in names:
            try:
                getattr(self, name)()
                print(f"ok     {name}", flush=True)
                passed += 1
            except Failure as e:
                print(f"FAILED {name}: {e}", flush=True)
                failed += 1
            except Exception:
                print(f"FAILED {name}:\n{traceback.format_exc()}", flush=True)
                failed += 1
            finally:
                for p in self.running:
                    p.kill()
                self.running.clear()
        return passed, failed


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print(f"FAILED: missing {', '.join(missing)} (scripts/setup installs them)")
        return 1
    base = tempfile.mkdtemp(prefix="e2e_desktop_")
    desktop = Desktop(os.path.join(base, "session"))
    ok = False
    try:
        desktop.start()
        passed, failed = Scenarios(desktop, program, base).run_all()
        print(f"{passed} passed, {failed} failed")
        ok = failed == 0
    except Failure as e:
        print(f"FAILED: {e}")
    finally:
        desktop.stop()
        if ok:
            shutil.rmtree(base, ignore_errors=True)
        else:
            print(f"logs kept in {base}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
