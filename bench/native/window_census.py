"""Heap allocations of the desktop program in its own frame loop, with its real services, in a
real window on a virtual X screen: the allocation census (census/alloc_census.cpp) is preloaded
into it and counts the main thread's allocations that the program's own code makes, beside a
count of frames presented. Marks (SIGUSR1) bracket what is counted:

- a still frame: the main screen settled, nothing done to it, for a few seconds
- a page change: from just before a click on Next until its frame and the decode-ahead it leads
  to are done, each press apart
- a turning frame: the viewer's rotate button held down by the mouse

usage: window_census.py BUILD_DIR   -> prints the three figures' values
"""

import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "drive"))
import drive  # noqa: E402

CANVAS_W, CANVAS_H = 720, 1280
WINDOW_W, WINDOW_H = 450, 800  # the canvas fills a window of its aspect exactly
LIMIT = 60  # seconds; a safety net for a hung program, never a measurement
PAGE_CHANGES = 8
SETTLE = 1.5  # seconds after a press: its frames and the decode-ahead are long done


def hits(d):
    """{name: [canvas points]} of what the pointer would hit, on a 20-pixel grid."""
    found = defaultdict(list)
    for y in range(10, CANVAS_H, 20):
        for x in range(10, CANVAS_W, 20):
            hit = d.send(f"hover {x} {y}").get("hit")
            if hit:
                found[hit].append((x, y))
    return found


def centre(points, name):
    if not points:
        sys.exit(f"window census: no canvas point hits {name}")
    return (statistics.median(p[0] for p in points), statistics.median(p[1] for p in points))


def canvas_points(program, assets):
    """Canvas points of the Next button, the first figure and the viewer's rotate-right button,
    found by hovering the headless program's canvas."""
    d = drive.Drive(program, assets)
    try:
        d.open_main()
        d.ok("ad banner loaded")  # as the window's house banner comes, taking its room
        d.ok("frames 60")
        grid = hits(d)
        d.ok("press characters[0]")
        d.ok("frames 120")
        viewer = hits(d)
    finally:
        d.finish()
    return {"next": centre(grid["ButtonNextPressed"], "ButtonNextPressed"),
            "figure": centre(grid["characters[0]"], "characters[0]"),
            "rotate": centre(viewer["ButtonRotateRightHold"], "ButtonRotateRightHold")}


def until(what, check):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    sys.exit(f"window census: gave up waiting for {what} after {LIMIT} s")


def x_server():
    """(a virtual X screen of its own, the environment of a program shown on it)."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        env = dict(os.environ, DISPLAY=":" + display.readline().strip(), ALSOFT_DRIVERS="null")
    return xvfb, env


def census_lines(log, kind):
    """The census lines of `kind` ("swap", "mark") written so far, split."""
    try:
        with open(log) as f:
            return [l.split() for l in f if l.startswith(kind + " ")]
    except FileNotFoundError:
        return []


class Window:
    """The program in a window under Xvfb with the census preloaded."""

    def __init__(self, program, assets, census, folder):
        self.xvfb, self.env = x_server()
        self.log = os.path.join(folder, "census.log")
        env = dict(self.env, LD_PRELOAD=census, PW_ALLOC_CENSUS=self.log)
        data = os.path.join(folder, "data")
        os.mkdir(data)
        self.app = subprocess.Popen(
            [program, "--data-dir", data, "--assets", assets, "--size", f"{WINDOW_W}x{WINDOW_H}"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.window = until("the window", self.find_window)
        self.geometry = {k: int(v) for k, v in (l.split("=") for l in self.xdotool(
            "getwindowgeometry", "--shell", self.window).split()) if k in ("X", "Y", "WIDTH",
                                                                            "HEIGHT")}
        self.marks = 0

    def close(self):
        for proc in (self.app, self.xvfb):
            proc.kill()
            proc.wait()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=LIMIT).stdout

    def find_window(self):
        if self.app.poll() is not None:
            sys.exit(f"window census: the program ended with status {self.app.returncode}")
        found = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid)).split()
        return found[0] if found else None

    def move(self, point):
        g = self.geometry
        x = g["X"] + round(point[0] * g["WIDTH"] / CANVAS_W)
        y = g["Y"] + round(point[1] * g["HEIGHT"] / CANVAS_H)
        self.xdotool("mousemove", str(x), str(y))

    def lines(self, kind):
        return census_lines(self.log, kind)

    def mark(self):
        """(frames presented, the program's allocations, the others') so far."""
        self.marks += 1
        os.kill(self.app.pid, signal.SIGUSR1)
        marks = until("a census mark", lambda: (m := self.lines("mark")) and
                      len(m) > self.marks and m)
        return tuple(int(v) for v in marks[self.marks][2:5])


def between(a, b):
    return tuple(y - x for x, y in zip(a, b))


def measure(build):
    program, assets = os.path.join(build, "pebblewick"), os.path.join(build, "assets")
    census = os.path.join(build, "libpw_alloc_census.so")
    points = canvas_points(program, assets)
    with tempfile.TemporaryDirectory(prefix="pw-bench-") as folder:
        w = Window(program, assets, census, folder)
        try:
            until("the first frame", lambda: w.lines("swap"))
            time.sleep(5)  # the welcome screen's count
            # A tap on the welcome screen opens its interstitial; Escape closes it, and the fade
            # to the main screen runs out.
            w.move((CANVAS_W / 2, CANVAS_H / 2))
            w.xdotool("click", "1")
            time.sleep(1)
            w.xdotool("key", "--window", w.window, "Escape")
            time.sleep(3)

            w.move(points["next"])
            time.sleep(1)
            before = w.mark()
            time.sleep(3)
            still = between(before, w.mark())

            changes = []
            for _ in range(PAGE_CHANGES):
                before = w.mark()
                w.xdotool("click", "1")
                time.sleep(SETTLE)
                changes.append(between(before, w.mark()))

            w.move(points["figure"])
            time.sleep(0.5)
            w.xdotool("click", "1")
            time.sleep(2)
            w.move(points["rotate"])
            time.sleep(1)
            w.xdotool("mousedown", "1")
            time.sleep(1)
            before = w.mark()
            time.sleep(2)
            turning = between(before, w.mark())
            w.xdotool("mouseup", "1")
        finally:
            w.close()
    if turning[0] < 10:
        sys.exit(f"window census: only {turning[0]} frames while the rotate button was held "
                 f"(still {still}, page changes {changes})")
    print(f"window census: still {still}, page changes {changes}, turning {turning} "
          "(frames, the program's allocations, the others')", file=sys.stderr)
    return {"allocs_per_still_frame": still[1] / max(1, still[0]),
            "allocs_per_page_change": statistics.median(c[1] for c in changes),
            "allocs_per_turning_frame": turning[1] / turning[0]}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(measure(sys.argv[1]))
