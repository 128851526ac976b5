"""What the end-to-end tests share: an X server of their own, waiting for
something to show on the desktop, markers that show that the X server, a
window manager or the program has dealt with everything sent before them,
processes that end with the test that started them, and the logs of a failed
run kept for reading."""

import ctypes
import ctypes.util
import datetime
import itertools
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest


def wait_for(what, probe, timeout=15.0, interval=0.1, seen=None):
    """Polls probe() until it gives something true, and gives that. On a
    time-out the message tells what seen(), if given, shows then."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            instead = f"; instead: {seen()}" if seen is not None else ""
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}{instead}")
        time.sleep(interval)


def end_with_this_script():
    """For preexec_fn: the child ends with the test that started it, even
    when the test is killed (by a CTest time-out, say)."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def stop(processes):
    """Ends each process that still runs, the last started first."""
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def start_xvfb(screen, log_path):
    """Xvfb on a free display with one screen of `screen` (width, height)
    pixels, ending with this script. Gives the server's process and its
    display (":N") once the server takes connections."""
    read_end, write_end = os.pipe()
    with open(log_path, "a") as log:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
            preexec_fn=end_with_this_script)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        # Written once the server takes connections.
        ready, _, _ = select.select([pipe], [], [], 30)
        number = pipe.readline().strip() if ready else ""
    if not number.isdigit():
        stop([xvfb])
        raise AssertionError(f"Xvfb gave no display number (exit {xvfb.poll()}; see {log_path})")
    return xvfb, ":" + number


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _ConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("above", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("configure", _ConfigureEvent),
                ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE, _CONFIGURE_NOTIFY = 33, 22
_STRUCTURE_NOTIFY_MASK, _SUBSTRUCTURE_NOTIFY_MASK, _SUBSTRUCTURE_REDIRECT_MASK = 1 << 17, 1 << 19, 1 << 20


class Markers:
    """A connection of the test's own to an X server, for markers: each waits
    until someone has dealt with everything sent to it before the marker, so
    that "nothing happened" can be shown once the marker is back, without
    waiting for time."""

    _tokens = itertools.count(1)

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XConfigureWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_void_p]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                      ctypes.POINTER(_Event)]
        for name in ("XSync", "XPending", "XNextEvent", "XConnectionNumber", "XCloseDisplay", "XFlush"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if name == "XSync" else [])
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise AssertionError(f"cannot connect to the X server {display}")
        self.root = self.x.XDefaultRootWindow(self.display)
        # Qt sends its answers to pings to the root window for those who
        # watch its structure.
        self.x.XSelectInput(self.display, self.root, _STRUCTURE_NOTIFY_MASK)

    def close(self):
        if self.display:
            self.x.XCloseDisplay(self.display)
            self.display = None

    def atom(self, name):
        return self.x.XInternAtom(self.display, name.encode(), 0)

    def server(self):
        """The X server has carried out every request made before."""
        self.x.XSync(self.display, 0)

    def program(self, window, timeout=15.0):
        """The program that owns `window` has dealt with every event that the
        X server sent it before: it answers a ping from its event loop. Twice,
        so that work that the first events posted to its own queue has run
        too, and whatever that sent to the X server has been carried out."""
        for _ in range(2):
            token = next(self._tokens)
            self._send(window, window, 0, "WM_PROTOCOLS", self.atom("_NET_WM_PING"), token, window)
            self._wait(f"the program to answer a ping (window {window:#x})",
                       lambda e: e.type == _CLIENT_MESSAGE and e.client.window == self.root
                       and e.client.data[0] == self.atom("_NET_WM_PING") and e.client.data[1] == token, timeout)
        self.server()

    def window_manager(self, window, timeout=15.0):
        """The window manager has dealt with every request about `window` made
        before: asked to configure the window without a change, it answers
        with a configure event of its own making, as it must when it leaves
        the window as it is."""
        self._watch(window)
        self.x.XConfigureWindow(self.display, window, 0, None)
        self.x.XFlush(self.display)
        self._wait(f"the window manager to answer a request to configure window {window:#x}",
                   lambda e: e.type == _CONFIGURE_NOTIFY and e.configure.window == window and e.configure.send_event,
                   timeout)

    def _watch(self, window):
        # Every time: a window of a program started later may have the id of
        # one that has gone, and what this connection watched went with it.
        self.x.XSelectInput(self.display, window, _STRUCTURE_NOTIFY_MASK)

    def _send(self, to, window, mask, message_type, *data):
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self.atom(message_type)
        event.client.format = 32
        for i, value in enumerate(data):
            event.client.data[i] = value
        self.x.XSendEvent(self.display, to, 0, mask, ctypes.byref(event))
        self.x.XFlush(self.display)

    def _wait(self, what, matches, timeout):
        deadline = time.monotonic() + timeout
        event = _Event()
        while True:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                if matches(event):
                    return
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
            select.select([self.x.XConnectionNumber(self.display)], [], [], left)


def _problems(result):
    return len(result.failures) + len(result.errors) + len(getattr(result, "unexpectedSuccesses", ()))


class KeepsLogsOfFailures(unittest.TestCase):
    """A test case whose class works in a temporary folder of its own (`base`,
    made by `make_base`) and removes it at the end when every test passed;
    when one failed, or the class could not set up, the folder's logs and
    screenshots are kept under e2e_failed_runs/ in the working directory (the
    test's folder in the build tree under CTest) and the output names them.
    Copies of the program, caches and sockets are not kept.

    A failure is read from the test result (given to run()), which holds on
    every Python version; `failed_so_far()` tells tearDown whether this test
    has failed, so that it can take a last screenshot."""

    failed = False

    @classmethod
    def make_base(cls, prefix):
        cls.base = tempfile.mkdtemp(prefix=prefix)
        cls.failed = False
        return cls.base

    @classmethod
    def finish_base(cls):
        if cls.failed:
            keep_logs(cls.base, cls.__name__)
        shutil.rmtree(cls.base, ignore_errors=True)

    @classmethod
    def start_desktop(cls, desktop, when_it_fails=None):
        """Starts the class's desktop (`cls.desktop`, stopped by
        tearDownClass); when it does not start, runs `when_it_fails` (a last
        screenshot, say), stops it and keeps the logs."""
        cls.desktop = desktop
        try:
            desktop.start()
        except BaseException:
            if when_it_fails is not None:
                when_it_fails()
            desktop.stop()
            cls.failed = True
            cls.finish_base()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()
        cls.finish_base()

    def run(self, result=None):
        if result is None:
            return super().run(result)
        self._result, self._problems_before = result, _problems(result)
        try:
            return super().run(result)
        finally:
            if self.failed_so_far():
                type(self).failed = True

    def failed_so_far(self):
        result = getattr(self, "_result", None)
        return result is not None and _problems(result) > self._problems_before


def keep_logs(base, name):
    """Copies the logs and screenshots of a failed run from `base` to a new
    folder under e2e_failed_runs/ in the working directory, and says where."""
    stamp = datetime.datetime.now().strftime("%Y%m%d-%H%M%S-%f")
    kept = os.path.abspath(os.path.join("e2e_failed_runs", f"{name}-{stamp}-{os.getpid()}"))

    def not_kept(folder, names):
        return [n for n in names if n in ("tarvelina", "runtime", "cache")
                or not (os.path.isdir(os.path.join(folder, n)) or os.path.isfile(os.path.join(folder, n)))]

    try:
        shutil.copytree(base, kept, ignore=not_kept)
        print(f"\nlogs of the failed {name} kept in {kept}", file=sys.stderr)
    except OSError as e:
        print(f"\nlogs of the failed {name} could not be kept in {kept}: {e}", file=sys.stderr)
