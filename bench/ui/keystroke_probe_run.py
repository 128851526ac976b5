#!/usr/bin/env python3
"""Keystroke cost of the main window against the bare list program, end to end.

Runs build/bench/ui/main_window_probe and build/bench/ui/bare_list_window
(keystroke_probe.h) side by side, each on an X server of its own (Xvfb with
openbox), and interleaves them keystroke by keystroke: every keystroke of one
program is followed by one of the other, the program that goes first
alternating, so that whatever else the machine does in the meantime falls on
both alike. A case is the list's state before each keystroke (top, or
scrolled to its end) and the search box's text ("" lists all 1251 names, "1"
lists 75); every round runs each case once, with both programs started anew
and the two servers swapped from round to round. The bare program is given
the window's pixels, which the window's probe reports, and the run stops if
the two report different controls.

Needs Xvfb, openbox, wmctrl, xprop and xdotool; it starts its own servers, as the
end-to-end desktop tests do:
    bench/ui/keystroke_probe_run.py build --rounds 8

Prints, per case, the median time of a keystroke in each program over all
rounds and the window's median divided by the bare program's.

With --against-itself the window takes the bare program's place as well: the
ratios of such a run show how far apart one run puts two equal programs.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
# The end-to-end tests' desktop: Xvfb on a free display with a window manager.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from desktop_test import Desktop  # noqa: E402
from e2e_support import end_with_this_script, stop  # noqa: E402

CASES = [("top", ""), ("end", ""), ("top", "1"), ("end", "1")]
UNMEASURED = 5  # the probe's warm-up keystrokes, which it reports as "# warm-up"


def start_openbox_desktop(home):
    """Xvfb with openbox, the pointer in a corner out of the way."""
    desktop = Desktop(home, "openbox")
    desktop.start()
    desktop.run(["xdotool", "mousemove", "0", "0"])
    return desktop


def start_probe(desktop, argv):
    """A probe program on the desktop, paced through its standard input."""
    return subprocess.Popen(argv, env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                            preexec_fn=end_with_this_script)


def controls(geometry):
    """The window's and its controls' pixels from a probe's first line."""
    return [part for part in geometry.split()[1:] if part.split("=")[0] in ("--window", "--list", "--box")]


def same_controls(reported, geometry):
    """Both lines give the same pixels and the same list font (the number of
    items may differ)."""
    return reported.split(" --items")[0] == geometry.split(" --items")[0]


def read_line(name, program):
    line = program.stdout.readline()
    if not line:
        sys.exit(f"the {name} program ended early ({program.wait()})")
    return line.strip()


def run_case(displays, window_command, bare_command, keystrokes, geometry):
    """One case: both programs started, then their keystrokes interleaved.
    Gives each program's measured times."""
    programs = {"window": start_probe(displays[0], window_command), "bare": start_probe(displays[1], bare_command)}
    times = {"window": [], "bare": []}
    try:
        for name, program in programs.items():
            reported = read_line(name, program)
            if not same_controls(reported, geometry):
                sys.exit(f"the {name} differs from the window: {reported} / {geometry}")
        for keystroke in range(UNMEASURED + keystrokes):
            order = ["window", "bare"] if keystroke % 2 == 0 else ["bare", "window"]
            for name in order:
                programs[name].stdin.write("\n")
                programs[name].stdin.flush()
                line = read_line(name, programs[name])
                if not line.startswith("#"):
                    times[name].append(float(line))
        for name, program in programs.items():
            if program.wait(30) != 0:
                sys.exit(f"the {name} program failed ({program.returncode})")
    finally:
        stop(list(programs.values()))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path, help="the build folder, such as build")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--keystrokes", type=int, default=40, help="measured per program and case in a round")
    parser.add_argument("--against-itself", action="store_true", help="the window in the bare program's place too")
    args = parser.parse_args()
    window_program = str(args.build / "bench/ui/main_window_probe")
    bare_program = str(args.build / "bench/ui/bare_list_window")

    with tempfile.TemporaryDirectory() as logs:
        displays = []
        try:
            for name in ("a", "b"):
                os.mkdir(os.path.join(logs, name))
                displays.append(start_openbox_desktop(os.path.join(logs, name)))
            # The window's pixels, before the bare program's first run.
            geometry = displays[0].run([window_program, "--keystrokes=1"]).splitlines()[0]
            times = {(case, program): [] for case in CASES for program in ("window", "bare")}
            for round_number in range(args.rounds):
                pair = displays if round_number % 2 == 0 else displays[::-1]
                for state, text in CASES:
                    options = [f"--state={state}", f"--text={text}", f"--keystrokes={args.keystrokes}", "--paced"]
                    baseline = [window_program, *options] if args.against_itself else [
                        bare_program, "--probe", *options, *controls(geometry)]
                    measured = run_case(pair, [window_program, *options], baseline, args.keystrokes, geometry)
                    for program, values in measured.items():
                        times[((state, text), program)].extend(values)
                print(f"round {round_number + 1} of {args.rounds} done", file=sys.stderr)
        finally:
            for display in displays:
                display.stop()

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
