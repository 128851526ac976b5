#!/usr/bin/env python3
"""The main window's pixels on a real X server under openbox: at each scale
and in each style, window_drawing (window_drawing.cpp) types, chooses
materials and resizes, and after each step compares what the server holds of
the client area with a whole repaint of the window.

    drawing_test.py PATH/TO/window_drawing [unittest arguments]

One desktop serves every case; each case is one run of window_drawing with
QT_SCALE_FACTOR and QT_STYLE_OVERRIDE set. Every step's line is printed; the
pictures of a differing step are kept with the logs of the failed run under
e2e_failed_runs/ (KeepsLogsOfFailures), named in the output.
"""

import os
import re
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

from desktop_test import Desktop
from e2e_support import KeepsLogsOfFailures

PROBE = None  # the executable, from the command line
SCALES = ("1", "1.1", "1.25", "1.5", "1.75", "2")
STYLES = {"default": None, "Fusion": "Fusion", "Windows": "Windows"}

# Where Qt itself leaves other pixels than a whole repaint draws. At a
# fractional scale a list's frame, its items and its scroll bar's parts meet
# within a row of device pixels; a repaint of one of them alone (the list's
# refill its items, the focus its frame, a scroll its scroll bar's slider)
# leaves that row as it drew it, where a whole repaint draws another over it.
# Seen in the lists alone, one device row at a time, at 1.1, 1.25 and 1.75,
# and more often when the program runs slowly (under AddressSanitizer, say).
# Such a seam is printed; anything else fails.
WHOLE_SCALES = ("1", "2")
QT_SEAM_CONTROLS = ("QScrollBar", "QListWidget", "qt_scrollarea_viewport")
STEP = re.compile(r"^(?P<step>.+): (?P<pixels>\d+)(?: in device pixels x \d+\.\.\d+, y (?P<top>\d+)\.\.(?P<bottom>\d+)"
                  r" \(.*?\) in (?P<control>.*?))?(;|$)")


class DrawingTest(KeepsLogsOfFailures):
    @classmethod
    def setUpClass(cls):
        cls.home = cls.make_base("tarvelina-drawing-")
        cls.start_desktop(Desktop(os.path.join(cls.home, "desktop"), "openbox"))

    def check_style(self, style):
        for scale in SCALES:
            with self.subTest(scale=scale):
                out = os.path.join(self.home, f"{style}-{scale}")
                os.makedirs(out)
                env = dict(self.desktop.env, QT_SCALE_FACTOR=scale)
                if STYLES[style]:
                    env["QT_STYLE_OVERRIDE"] = STYLES[style]
                done = subprocess.run([PROBE, out], env=env, capture_output=True, text=True, timeout=120)
                report = f"{style} at {scale}:\n{done.stdout}{done.stderr}pictures in {out}"
                print(f"--- {style} at {scale}\n{done.stdout}", end="", file=sys.stderr)
                self.assertIn(done.returncode, (0, 1), report)
                steps = [STEP.match(line) for line in done.stdout.splitlines()]
                self.assertTrue(steps and all(steps), report)
                self.assertNotIn("has not taken", done.stdout, report)
                for step in steps:
                    if int(step["pixels"]) == 0:
                        continue
                    seam = (scale not in WHOLE_SCALES and step["top"] == step["bottom"]
                            and any(name in step["control"].split() for name in QT_SEAM_CONTROLS))
                    self.assertTrue(seam, f"{step['step']}: not one of Qt's seams in a list\n{report}")
                    print(f"    (Qt's seam, device row {step['top']} in {step['control']}: {step['step']})",
                          file=sys.stderr)

    def test_default_style(self):
        self.check_style("default")

    def test_fusion(self):
        self.check_style("Fusion")

    def test_windows(self):
        self.check_style("Windows")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
