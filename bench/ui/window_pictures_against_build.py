#!/usr/bin/env python3
"""What the main window shows in one build against another, pixel for pixel.

Starts both programs in turn on one Xvfb under openbox, at each scale and in
each style, gives each the same real X input (xdotool: "1" typed into the
search box, a click on a material in the list, the window made smaller and
then larger through the window manager) and takes screenshots of the client
area after each step. Prints, per scale and style, how many pixels differ
after each step; the caret blinks, so a step's count is the smallest over
the screenshots of both programs.

    bench/ui/window_pictures_against_build.py build/ui/tarvelina OTHER/ui/tarvelina OUT_FOLDER
    SCALES=1.1,1.25 STYLES=Windows bench/ui/window_pictures_against_build.py ...

The screenshots stay in OUT_FOLDER as PPM files, one folder per program run.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from desktop_test import Desktop, Program, wait_for  # noqa: E402

SCALES = os.environ.get("SCALES", "1,1.1,1.25,1.5,1.75,2").split(",")
STYLES = os.environ.get("STYLES", "default,Fusion,Windows").split(",")
MATERIAL = (420, 100)  # a point on the third name that "1" lists, in the window at scale 1


def screenshot(desktop, window):
    """The window's pixels: width, height and RGB bytes."""
    data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=desktop.env,
                          capture_output=True, check=True).stdout
    # "P6", the width, the height and "255", each followed by one white-space byte.
    fields, at = [], 0
    for _ in range(4):
        end = at
        while data[end] not in b" \t\r\n":
            end += 1
        fields.append(data[at:end])
        at = end + 1
    width, height = int(fields[1]), int(fields[2])
    if fields[0] != b"P6" or fields[3] != b"255" or len(data) - at != 3 * width * height:
        raise AssertionError(f"import gave no 8-bit PPM: {fields}")
    return width, height, data[at:]


def still_pictures(desktop, window, caret):
    """The window's pictures once it stands still. With a blinking caret (a
    text box has the focus) that is both of the caret's pictures, once the
    window has come back to the picture it showed before its last change;
    without one, the one picture, once two in a row agree."""
    shown = []  # the pictures in the order the window showed them, repeats folded

    def still():
        picture = screenshot(desktop, window)
        if shown and picture == shown[-1]:
            return not caret
        shown.append(picture)
        return caret and len(shown) >= 3 and shown[-3] == picture

    # Taken often enough to see each half of the caret's blinking.
    wait_for("the window to stand still", still, timeout=20, interval=0.1 if caret else 0.6)
    return shown[-2:] if caret else shown[-1:]


def differing(a, b):
    if a[:2] != b[:2]:
        return f"size {a[0]}x{a[1]} against {b[0]}x{b[1]}"
    return sum(1 for i in range(0, len(a[2]), 3) if a[2][i:i + 3] != b[2][i:i + 3])


def resize(desktop, program, width, height):
    """Asks for a client size (Qt may round it to its own pixels) and waits
    until the window manager and the program have dealt with the request."""
    before = program.client()[2:]
    desktop.run(["xdotool", "windowsize", program.window, str(width), str(height)])
    desktop.settle(program.window)
    if program.client()[2:] == before:
        raise AssertionError(f"the client area kept its size {before} when asked for {width} x {height}")


def run(desktop, executable, scale, out, name):
    """One program's screenshots, step by step."""
    folder = tempfile.mkdtemp(prefix=name + "_", dir=out)
    shutil.copy2(executable, os.path.join(folder, "tarvelina"))
    desktop.run(["xdotool", "mousemove", "0", "0"])  # no control under the pointer
    program = Program(desktop, folder, name + ".log")
    window = program.window
    factor = float(scale)
    pictures = {}
    desktop.run(["xdotool", "windowactivate", "--sync", window])
    pictures["shown"] = still_pictures(desktop, window, caret=True)
    desktop.run(["xdotool", "type", "--delay", "100", "1"])
    pictures["typed 1"] = still_pictures(desktop, window, caret=True)
    x, y = (round(v * factor) for v in MATERIAL)
    desktop.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1", "mousemove", "0", "0"])
    pictures["chose a material"] = still_pictures(desktop, window, caret=False)
    width, height = program.client()[2:]
    resize(desktop, program, width - round(90 * factor), height - round(33 * factor))
    pictures["made smaller"] = still_pictures(desktop, window, caret=False)
    resize(desktop, program, width - round(30 * factor), height + round(17 * factor))
    pictures["made larger"] = still_pictures(desktop, window, caret=False)
    program.kill()
    for step, shots in pictures.items():
        for i, (w, h, pixels) in enumerate(shots):
            with open(os.path.join(folder, f"{step.replace(' ', '_')}-{i}.ppm"), "wb") as f:
                f.write(b"P6 %d %d 255\n" % (w, h) + pixels)
    return pictures


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    one, other, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    desktop = Desktop(os.path.join(out, "desktop"), "openbox")
    try:
        desktop.start()
        for style in STYLES:
            for scale in SCALES:
                desktop.env["QT_SCALE_FACTOR"] = scale
                desktop.env.pop("QT_STYLE_OVERRIDE", None)
                if style != "default":
                    desktop.env["QT_STYLE_OVERRIDE"] = style
                first = run(desktop, one, scale, out, f"one-{style}-{scale}")
                second = run(desktop, other, scale, out, f"other-{style}-{scale}")
                counts = []
                for step in first:
                    pairs = [differing(a, b) for a in first[step] for b in second[step]]
                    numbers = [n for n in pairs if isinstance(n, int)]
                    counts.append(f"{step} {min(numbers) if numbers else pairs[0]}")
                print(f"{style:8} {scale:5} " + "; ".join(counts), flush=True)
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
