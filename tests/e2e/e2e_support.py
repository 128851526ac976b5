"""What the end-to-end tests share: waiting for something to show on the
desktop, and processes that end with the test that started them."""

import ctypes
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
