#!/usr/bin/env python3
"""Where the window stands after many starts on a busy machine, under each
window manager: run by hand, not by CTest (it takes minutes and measures
rather than asserts).

    placement_starts.py PATH/TO/tarvelina [--starts 50] [--fitted 10]
                        [--wm fluxbox openbox icewm] [--busy N] [--scale F]

Beside one busy loop per processor (or --busy N), the program starts --starts
times under each window manager with no Form.dat, and the frame's centre is
measured against the work area's; then --fitted times with a stored size far
larger than the screen, and the frame must lie inside the work area, filling
it less the frame (at a --scale, the stored size is as much larger than the
screen's logical pixels, and the fill may miss by a logical pixel at each
edge). Prints each window manager's figures, and a line per
start that misses; the logs of such starts (the program's own, with every
step of its placement, and the window manager's) are kept and named.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
import desktop_test
from desktop_test import Desktop, Failure, Program, record
from e2e_support import end_with_this_script, stop

PLACEMENT_LOG = {"QT_LOGGING_RULES": "tarvelina.placement.debug=true"}


def busy_loops(count):
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"], preexec_fn=end_with_this_script)
            for _ in range(count)]


def start(desktop, base, name, form_dat):
    folder = tempfile.mkdtemp(prefix=name + "_", dir=base)
    shutil.copy2(desktop_test.PROGRAM, os.path.join(folder, "tarvelina"))
    if form_dat is not None:
        with open(os.path.join(folder, "Form.dat"), "wb") as f:
            f.write(form_dat)
    log = os.path.basename(folder) + ".log"
    return os.path.join(desktop.logs, log), Program(desktop, folder, log)


def centre_offset(desktop, program):
    ax, ay, aw, ah = desktop.work_area()
    fx, fy, fw, fh = program.frame()
    return (2 * fx + fw - (2 * ax + aw)) / 2, (2 * fy + fh - (2 * ay + ah)) / 2, (fx, fy, fw, fh)


def larger_than_the_screen(scale):
    """Form.dat with a size maximised on 1920 x 1080, or as much larger than a
    scaled screen."""
    if scale is None:
        return record(28920, 16320)
    factor = 1.5 / float(scale)
    return record(round(desktop_test.SCREEN[0] * factor) * 15, round(desktop_test.SCREEN[1] * factor) * 15)


def fitted_fault(desktop, program, slack):
    """What is wrong with a window fitted to the work area, or None."""
    ax, ay, aw, ah = desktop.work_area()
    fx, fy, fw, fh = frame = program.frame()
    if not (ax <= fx and ay <= fy and fx + fw <= ax + aw and fy + fh <= ay + ah):
        return f"frame {frame} runs beyond the work area {(ax, ay, aw, ah)}"
    left, right, top, bottom = desktop.frame_extents(program.window)
    fitted = (aw - left - right, ah - top - bottom)
    if any(abs(got - want) > slack for got, want in zip(program.client()[2:], fitted)):
        return f"client {program.client()} is not the fitted size {fitted}"
    return None


def run(wm, starts, fitted, keep, scale):
    base = tempfile.mkdtemp(prefix=f"placement_starts_{wm}_")
    env = dict(PLACEMENT_LOG, **({"QT_SCALE_FACTOR": scale} if scale else {}))
    desktop = Desktop(os.path.join(base, "session"), wm, env)
    misses = []
    offsets = []
    try:
        desktop.start()
        for n in range(starts):
            try:
                log, p = start(desktop, base, f"centred{n + 1}", None)
                dx, dy, frame = centre_offset(desktop, p)
                offsets.append(max(abs(dx), abs(dy)))
                if max(abs(dx), abs(dy)) > 1:
                    misses.append(f"start {n + 1}: frame {frame} off centre by ({dx:+.1f}, {dy:+.1f}); see {log}")
                p.kill()
            except Failure as failure:
                misses.append(f"start {n + 1}: {failure}")
        fitted_ok = 0
        for n in range(fitted):
            try:
                log, p = start(desktop, base, f"fitted{n + 1}", larger_than_the_screen(scale))
                fault = fitted_fault(desktop, p, math.ceil(2 * float(scale)) if scale else 0)
                if fault:
                    misses.append(f"fitted start {n + 1}: {fault}; see {log}")
                else:
                    fitted_ok += 1
                p.kill()
            except Failure as failure:
                misses.append(f"fitted start {n + 1}: {failure}")
    finally:
        desktop.stop()
    within = sum(1 for o in offsets if o <= 1)
    print(f"{wm}: {within} of {starts} starts centred within 1 px (largest offset "
          f"{max(offsets, default=0):.1f} px); {fitted_ok} of {fitted} fitted starts inside the work area, "
          f"filling it", flush=True)
    for miss in misses:
        print("  " + miss, flush=True)
    if misses or keep:
        print(f"  logs kept in {base}", flush=True)
    else:
        shutil.rmtree(base, ignore_errors=True)
    return not misses


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--starts", type=int, default=50)
    parser.add_argument("--fitted", type=int, default=10)
    parser.add_argument("--wm", nargs="+", default=["fluxbox", "openbox", "icewm"])
    parser.add_argument("--busy", type=int, default=os.cpu_count())
    parser.add_argument("--scale", help="QT_SCALE_FACTOR of the program")
    parser.add_argument("--keep", action="store_true", help="keep the logs of runs without misses too")
    args = parser.parse_args()
    desktop_test.PROGRAM = os.path.abspath(args.program)
    loops = busy_loops(args.busy)
    try:
        print(f"{args.busy} busy loops beside the program", flush=True)
        results = [run(wm, args.starts, args.fitted, args.keep, args.scale) for wm in args.wm]
    finally:
        stop(loops)
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
