#!/usr/bin/env python3
"""Ctrl+Z in the search box on a real X server under openbox, with the keys
and clicks that xdotool makes: after start-up and after a group's choice it
changes nothing (the box stays empty, the list whole), and after typing it
takes the typing back. main_window_state (main_window_state.cpp) shows the
main window and says what the search box and the material list hold.

    undo_test.py PATH/TO/main_window_state [unittest arguments]

One desktop serves every test; each test runs main_window_state once. A
failed run keeps its logs and a screenshot under e2e_failed_runs/
(KeepsLogsOfFailures), named in the output.
"""

import json
import os
import select
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

from desktop_test import Desktop
from e2e_support import KeepsLogsOfFailures, end_with_this_script, stop

PROBE = None  # the executable, from the command line
EVERY_NAME = 1251
NAMES_FROM_12 = 20  # the names that begin with "12"
ALUMINIUM_ALLOYS = 94  # "Алюминиевые сплавы", the group list's second group


class Window:
    """One run of main_window_state: its window, where to click in it, and
    what it shows. Started here; `wait_until_shown` waits for the window, so
    that whoever started it can see to its ending before that."""

    def __init__(self, desktop, log):
        self.desktop = desktop
        self.window = None
        with open(log, "a") as stderr:
            self.process = subprocess.Popen([PROBE], env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            stderr=stderr, bufsize=0, preexec_fn=end_with_this_script)

    def wait_until_shown(self):
        shown = self._answer("the window to be shown and active")
        self.window, self.search, self.group = shown["window"], shown["search"], shown["group"]

    def _answer(self, what, timeout=15.0):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        line = self.process.stdout.readline() if ready else b""
        if not line:
            raise AssertionError(f"main_window_state said nothing of {what} (exit code {self.process.poll()})")
        return json.loads(line)

    def state(self):
        """The search box's text, whether it has something to undo, and how
        many names the list holds, once the program (and openbox) have dealt
        with every key and click sent before."""
        self.desktop.settle(self.window)
        self.process.stdin.write(b"\n")
        return self._answer("its state")

    def keys(self, *keys):
        self.desktop.run(["xdotool", "key", *keys])

    def type(self, text):
        self.desktop.run(["xdotool", "type", text])

    def click(self, at):
        self.desktop.run(["xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1]), "click", "1"])

    def close(self):
        """Ends the run: the end of its input ends a program that showed its
        window; one that never did is stopped."""
        self.process.stdin.close()
        try:
            if self.window is not None:
                self.process.wait(15)
        finally:
            stop([self.process])
            self.process.stdout.close()


class UndoTest(KeepsLogsOfFailures):
    @classmethod
    def setUpClass(cls):
        cls.home = cls.make_base("tarvelina-undo-")
        cls.start_desktop(Desktop(os.path.join(cls.home, "desktop"), "openbox"))

    def setUp(self):
        self.w = Window(self.desktop, os.path.join(self.home, self._testMethodName + ".log"))
        self.addCleanup(self.w.close)  # before the wait, which may fail
        self.w.wait_until_shown()

    def tearDown(self):
        if self.failed_so_far():
            self.desktop.screenshot(os.path.join(self.home, self._testMethodName + ".png"))

    def assertShows(self, text, listed, undo=None):
        """The box holds `text` and the list `listed` names; where `undo` is
        given, whether the box has something to undo."""
        state = self.w.state()
        self.assertEqual((state["text"], state["listed"]), (text, listed), state)
        if undo is not None:
            self.assertEqual(state["undo"], undo, state)

    def test_ctrl_z_after_start_up_changes_nothing(self):
        self.w.keys("ctrl+z")
        self.assertShows("", EVERY_NAME, undo=False)

    def test_ctrl_z_takes_the_typing_back(self):
        self.w.type("12")
        self.assertShows("12", NAMES_FROM_12, undo=True)
        self.w.keys("ctrl+z")
        self.assertShows("", EVERY_NAME, undo=False)

    def test_ctrl_z_after_choosing_a_group_changes_nothing(self):
        self.w.type("12")
        self.w.click(self.w.group)
        self.assertShows("", ALUMINIUM_ALLOYS)
        self.w.click(self.w.search)
        self.w.keys("ctrl+z")
        self.assertShows("", EVERY_NAME, undo=False)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
