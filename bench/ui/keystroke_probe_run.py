#!/usr/bin/env python3
"""Keystroke cost of the main window against the bare list program, end to end.

Runs build/bench/ui/main_window_probe and build/bench/ui/bare_list_window
(keystroke_probe.h) interleaved: in every round, each case runs once in each
program, the program that goes first alternating from round to round. A case
is the list's state before each keystroke (top, or scrolled to its end) and
the search box's text ("" lists all 1251 names, "1" lists 75). The bare
program is given the window's pixels, which the window's probe reports, and
the run stops if the two report different controls.

Needs a display with a window manager, xdotool, and nothing else typing:
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
        'openbox & sleep 1; xdotool mousemove 0 0; bench/ui/keystroke_probe_run.py build'

Prints, per case, the median time of a keystroke in each program over all
rounds and the window's median divided by the bare program's.
"""
import argparse
import statistics
import subprocess
import sys
from pathlib import Path

CASES = [("top", ""), ("end", ""), ("top", "1"), ("end", "1")]


def run(command):
    out = subprocess.run(command, capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        sys.exit(f"{command[0]} failed ({out.returncode}): {out.stderr.strip()}")
    lines = out.stdout.splitlines()
    geometry = next(line for line in lines if line.startswith("#"))
    return geometry, [float(line) for line in lines if not line.startswith("#")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path, help="the build folder, such as build")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--keystrokes", type=int, default=40, help="measured per program run")
    args = parser.parse_args()
    window_program = str(args.build / "bench/ui/main_window_probe")
    bare_program = str(args.build / "bench/ui/bare_list_window")

    times = {(case, program): [] for case in CASES for program in ("window", "bare")}
    geometry = None
    for round_number in range(args.rounds):
        for state, text in CASES:
            options = [f"--state={state}", f"--text={text}", f"--keystrokes={args.keystrokes}"]
            window_command = [window_program, *options]
            order = ["window", "bare"] if round_number % 2 == 0 else ["bare", "window"]
            if geometry is None:  # the window's pixels, before the bare program's first run
                geometry, _ = run([window_program, "--keystrokes=1"])
            places = [part for part in geometry.split()[1:] if part.split("=")[0] in ("--window", "--list", "--box")]
            bare_command = [bare_program, "--probe", *options, *places]
            for program in order:
                reported, measured = run(window_command if program == "window" else bare_command)
                if reported.split("--items")[0] != geometry.split("--items")[0]:
                    sys.exit(f"the {program} differs from the window: {reported} / {geometry}")
                times[((state, text), program)].extend(measured)
        print(f"round {round_number + 1} of {args.rounds} done", file=sys.stderr)

    print(geometry)
    print(f"{'list':5} {'text':5} {'window µs':>10} {'bare µs':>10} {'ratio':>6} {'n':>5}")
    for case in CASES:
        window = statistics.median(times[(case, "window")])
        bare = statistics.median(times[(case, "bare")])
        count = len(times[(case, "window")])
        text = case[1] or '""'
        print(f"{case[0]:5} {text:5} {window:10.0f} {bare:10.0f} {window / bare:6.3f} {count:5}")


if __name__ == "__main__":
    main()
