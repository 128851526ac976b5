"""What the end-to-end tests share: an X server of their own, waiting for
something to show on the desktop, and processes that end with the test that
started them."""

import ctypes
import os
import select
import signal
import subprocess
import time


def wait_for(what, probe, timeout=15.0, interval=0.1):
    """Polls probe() until it gives something true, and gives that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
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
