"""The desktop window as a player uses it: a virtual X screen, the real program in a real window,
real mouse clicks through xdotool. What a click did is read back from the preference file the
program writes, so the test sees the whole path from the X server to the stored setting; what a
button shows is read back from the X server's pixels of the window. Under openbox, as on a
desktop, the window opens where and as large as it was left, and at 200 % it can still be made
smaller than it opened.

    test_window.py PATH/TO/pebblewick PATH/TO/assets
"""

import http.server
import json
import os
import platform
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drive"))
from drive import home_env, program_and_assets  # noqa: E402  (the drive tests' command line)
from needed_tools import needs  # noqa: E402

try:
    import xdnd  # noqa: E402  (needs python3-xlib)
    from selections import SelectionOwner  # noqa: E402
    from Xlib import Xatom  # noqa: E402
    from Xlib import display as Xdisplay  # noqa: E402
except ImportError:
    xdnd = None

WAIT_LIMIT = 60  # seconds; a safety net for a hung program, never a measurement
CANVAS_W, CANVAS_H = 720, 1280
PROGRAM, ASSETS = program_and_assets()


# The system calls in which GLFW waits for events, by machine: (call number, the argument that
# holds the time limit, its value when there is none). poll takes an int of milliseconds (-1:
# none), ppoll a pointer to a timespec (NULL: none).
ENDLESS_WAITS = {
    "x86_64": {"7": (2, 0xffffffff), "271": (2, 0)},
    "aarch64": {"73": (2, 0)},
}


def until(what, check):
    deadline = time.monotonic() + WAIT_LIMIT
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"gave up waiting for {what} after {WAIT_LIMIT} s")


def stop(proc):
    proc.kill()
    proc.wait()


class ProgramWindow(unittest.TestCase):
    """The program's window on a virtual X screen of its own: the X server (with openbox when
    asked), the program, xdotool, the window's pixels and what the program stored."""

    def make_data_folder(self):
        self.data = tempfile.TemporaryDirectory(prefix="pw-window-")
        self.addCleanup(self.data.cleanup)

    def start_x(self, dpi=None, window_manager=False):
        # Each step's undoing is registered as it is taken, so a set-up that fails half-way (no
        # window within the limit) still stops the X server and the program: a server left
        # running would hold the test runner's output open and hang it.
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.addCleanup(stop, xvfb)
        os.close(write)
        # The user's folders inside the test's own: what the program, openbox or Mesa keep
        # there (a log, a shader cache) stays in it.
        with os.fdopen(read) as display:
            self.env = dict(home_env(os.path.join(self.data.name, "home")),
                            DISPLAY=":" + display.readline().strip(), ALSOFT_DRIVERS="null")
        for folder in ("XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"):
            os.makedirs(self.env[folder])
        if dpi:
            # What xrdb -merge would leave: the resources that toolkits read the scale from. The
            # connection stays open, as the server resets the screen when its last one closes.
            x = Xdisplay.Display(self.env["DISPLAY"])
            self.addCleanup(x.close)
            x.screen().root.change_property(x.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                                            f"Xft.dpi:\t{dpi}\n".encode())
            x.sync()
        if window_manager:
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            self.addCleanup(stop, wm)
            until("openbox to manage the screen", self.window_manager_running)

    def window_manager_running(self):
        x = Xdisplay.Display(self.env["DISPLAY"])
        try:
            return x.screen().root.get_full_property(
                x.intern_atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW) is not None
        finally:
            x.close()

    def start_program(self, *args, settings='{"ads": "none", "idle_pose": "off"}', env=None):
        # No ads by default: the first tap after the welcome count goes straight on to the main
        # screen. No idle pose: the viewer would not fall still until 30 s after the last input.
        config = os.path.join(self.data.name, "settings.json")
        with open(config, "w") as f:
            f.write(settings)
        self.log = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(self.log.close)
        # In a sanitizer build, LeakSanitizer would report at exit what Mesa's GLX driver keeps
        # (GLFW unloads libGL when it ends, so the reports name no module and no suppression can
        # match them) and turn a clean quit into exit status 1. The program's own code is checked
        # for leaks by the headless drive tests; here the window's behaviour is under test.
        env = dict(env or self.env, ASAN_OPTIONS="detect_leaks=0")
        self.app = subprocess.Popen(
            [PROGRAM, "--data-dir", self.data.name, "--assets", ASSETS, "--config", config, *args],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        self.addCleanup(stop, self.app)
        self.window = until("the window", self.find_window)

    def to_main_screen(self):
        # Clicks on the welcome screen until one after its count leads to the main screen, which
        # logs its start; the point lies on the main screen's title bar, where a click does
        # nothing.
        until("the main screen", lambda: self.click_canvas(100, 56) or self.logged("login"))
        self.until_still()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=WAIT_LIMIT)

    def find_window(self):
        self.assertIsNone(self.app.poll(), "the program ended: " + self.program_output())
        found = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid)).stdout.split()
        return found[0] if found else None

    def program_output(self):
        self.log.seek(0)
        return self.log.read()

    def click_canvas(self, x, y):
        """A click at a canvas point of the 450 × 800 window (the canvas fills it exactly)."""
        geometry = dict(line.split("=") for line in
                        self.xdotool("getwindowgeometry", "--shell", self.window).stdout.split())
        wx = int(geometry["X"]) + round(x * int(geometry["WIDTH"]) / CANVAS_W)
        wy = int(geometry["Y"]) + round(y * int(geometry["HEIGHT"]) / CANVAS_H)
        self.xdotool("mousemove", str(wx), str(wy))
        self.until_still()  # asleep in its event wait between the events, as with a hand
        self.xdotool("click", "1")

    def geometry(self):
        return {key: int(value) for key, value in
                (line.split("=") for line in
                 self.xdotool("getwindowgeometry", "--shell", self.window).stdout.split())
                if key in ("X", "Y", "WIDTH", "HEIGHT")}

    def move_to(self, x, y):
        """The cursor to a canvas point of the 450 × 800 window, with no button down."""
        g = self.geometry()
        self.xdotool("mousemove", str(g["X"] + round(x * g["WIDTH"] / CANVAS_W)),
                     str(g["Y"] + round(y * g["HEIGHT"] / CANVAS_H)))

    def pixels(self, rect):
        """The window's pixels, as the X server has them, inside a canvas rect (x, y, w, h)."""
        g = self.geometry()
        sx, sy = g["WIDTH"] / CANVAS_W, g["HEIGHT"] / CANVAS_H
        x, y, w, h = (round(rect[0] * sx), round(rect[1] * sy), round(rect[2] * sx),
                      round(rect[3] * sy))
        return subprocess.run(["import", "-window", self.window, "-crop", f"{w}x{h}+{x}+{y}",
                               "+repage", "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, timeout=WAIT_LIMIT,
                              check=True).stdout

    def asleep(self):
        """Whether the program waits for input alone, as a still window does: its main thread is
        blocked in a wait for events with no time limit (/proc/PID/syscall: the call, then its
        arguments)."""
        waits = ENDLESS_WAITS.get(platform.machine())
        self.assertIsNotNone(waits, f"no wait calls known for {platform.machine()}")
        with open(f"/proc/{self.app.pid}/syscall") as f:
            call = f.read().split()
        if call[0] not in waits:
            return False
        arg, endless = waits[call[0]]
        return int(call[1 + arg], 16) & 0xffffffff == endless

    def until_still(self):
        """Until the window has fallen still: the program asleep at two looks a moment apart,
        with no CPU time spent between them (a wait on the X server inside a frame is short)."""
        def still():
            if not self.asleep():
                return False
            spent = self.cpu_seconds()
            time.sleep(0.05)
            return self.asleep() and self.cpu_seconds() == spent
        until("the window to fall still", still)

    def cpu_seconds(self):
        with open(f"/proc/{self.app.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stored(self, key):
        path = os.path.join(self.data.name, "prefs.sqlite3")
        if not os.path.exists(path):
            return None
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
            try:
                row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
            except sqlite3.Error:
                return None
        return None if row is None else str(row[0])

    def logged(self, event):
        path = os.path.join(self.data.name, "analytics.jsonl")
        if not os.path.exists(path):
            return False
        with open(path) as f:
            return f'"name":"{event}"' in f.read()



# Xvfb and xauth (xvfb, xauth), xdotool, ImageMagick's import, Debian's python3-xlib for the drops.
@needs(programs=("Xvfb", "xdotool", "import"), modules=("Xlib",))
class Window(ProgramWindow):
    def setUp(self):
        self.make_data_folder()
        self.start_x()
        self.start_program("--size", "450x800", "--verbose")

    def test_clicks_on_a_still_window_reach_the_buttons(self):
        # Clicks on the welcome screen until one after its count leads to the main screen, which
        # logs its start; the point lies on the main screen's title bar, where a click does nothing.
        until("the main screen", lambda: self.click_canvas(100, 56) or self.logged("login"))
        self.until_still()
        self.click_canvas(583, 56)  # the sound button in the title bar
        until("the sound setting stored as off", lambda: self.stored("sound_is_on") == "-1")
        self.until_still()
        self.click_canvas(583, 56)
        until("the sound setting stored as on", lambda: self.stored("sound_is_on") == "1")


    def test_buttons_show_the_hover_and_the_press_and_a_still_cursor_draws_nothing(self):
        until("the main screen", lambda: self.click_canvas(100, 56) or self.logged("login"))
        sound = (508, 24, 188, 64)  # the sound button in the title bar
        self.move_to(100, 56)  # the title: no button
        self.until_still()
        rest = self.pixels(sound)
        self.move_to(560, 56)
        hovered = until("the hover", lambda: (p := self.pixels(sound)) != rest and p)
        # The hover is drawn once and the window falls still again, the cursor resting on the
        # button or moving over it (a frame at every refresh would take a good part of a core
        # of llvmpipe; that a move which changes no look draws nothing is a unit test's).
        self.until_still()
        before = self.cpu_seconds()
        self.move_to(600, 60)
        self.until_still()
        self.assertLess(self.cpu_seconds() - before, 0.1, "frames drawn while nothing changed")
        self.assertEqual(self.pixels(sound), hovered)

        sound_setting = self.stored("sound_is_on")
        self.xdotool("mousedown", "1")
        pressed = until("the press", lambda: (p := self.pixels(sound)) not in (rest, hovered) and p)
        self.move_to(100, 56)  # off the button while still down: at rest, and no click
        until("the button at rest", lambda: self.pixels(sound) == rest)
        self.xdotool("mouseup", "1")
        self.move_to(560, 56)
        until("the hover again", lambda: self.pixels(sound) == hovered)
        self.assertEqual(self.stored("sound_is_on"), sound_setting,
                         "let go off the button, it did not click")
        self.assertNotEqual(pressed, rest)

        g = self.geometry()
        self.xdotool("mousemove", str(g["X"] + g["WIDTH"] + 100), str(g["Y"] + 100))
        until("the button at rest once the cursor left the window",
              lambda: self.pixels(sound) == rest)

    def test_a_file_dropped_on_the_welcome_screen_opens_once_the_main_screen_is_up(self):
        good = os.path.join(self.data.name, "Moss Golem.png")
        shutil.copy(os.path.join(ASSETS, "Skins", "25.png"), good)
        bad = os.path.join(self.data.name, "notes.png")
        with open(bad, "w") as f:
            f.write("not a picture")
        self.assertEqual(xdnd.drop_file(self.env["DISPLAY"], int(self.window), good, WAIT_LIMIT),
                         "finished")
        self.assertNotIn("own skin", self.program_output(), "not on the welcome screen")
        until("the main screen", lambda: self.click_canvas(100, 56) or self.logged("login"))
        until("the dropped skin opened", lambda: f"own skin {good} opened" in self.program_output())
        self.assertEqual(xdnd.drop_file(self.env["DISPLAY"], int(self.window), bad, WAIT_LIMIT),
                         "finished")
        until("the bad file refused",
              lambda: f"own skin {bad} refused: It is not a PNG image." in self.program_output())



@needs(programs=("Xvfb", "xdotool", "openbox"), modules=("Xlib",))
class UnderAWindowManager(ProgramWindow):
    """The window as openbox manages it: where it opens, how small it may be made."""

    def setUp(self):
        self.make_data_folder()

    def place(self):
        """x, y, width, height of the window's inside on the screen, as the program keeps it."""
        x = Xdisplay.Display(self.env["DISPLAY"])
        try:
            window = x.create_resource_object("window", int(self.window))
            size = window.get_geometry()
            at = window.translate_coords(x.screen().root, 0, 0)
            return [-at.x, -at.y, size.width, size.height]
        finally:
            x.close()

    def size_hints(self):
        x = Xdisplay.Display(self.env["DISPLAY"])
        try:
            return x.create_resource_object("window", int(self.window)).get_wm_normal_hints()
        finally:
            x.close()

    def quit_with_ctrl_q(self):
        self.xdotool("windowactivate", "--sync", self.window)
        self.xdotool("key", "--clearmodifiers", "ctrl+q")
        self.assertEqual(self.app.wait(WAIT_LIMIT), 0, self.program_output())

    def test_the_window_opens_where_and_as_large_as_it_was_left(self):
        self.start_x(window_manager=True)
        self.start_program()
        first = self.place()
        self.assertEqual(first[2:], [366, 652],
                         "the first window fits the screen: 9:16, 85 % of its height")
        self.xdotool("windowsize", "--sync", self.window, "400", "700")
        self.xdotool("windowmove", "--sync", self.window, "60", "30")
        left = until("the window moved and resized",
                     lambda: (p := self.place()) != first and p[2] == 400 and p)
        self.quit_with_ctrl_q()
        with open(os.path.join(self.data.name, "window_place.txt")) as f:
            self.assertEqual([int(n) for n in f.read().split()], left)
        self.start_program()
        self.until_still()
        self.assertEqual(self.place(), left, "the place and the size of the last run")

    def test_at_200_percent_the_window_can_be_made_smaller_than_it_opened(self):
        self.start_x(dpi=192, window_manager=True)
        self.start_program()
        first = self.place()
        hints = self.size_hints()
        self.assertLess(hints.min_width, first[2], "a minimum below the first size")
        self.assertLess(hints.min_height, first[3])
        self.xdotool("windowsize", "--sync", self.window, "280", "498")
        smaller = until("the window made smaller", lambda: (p := self.place())[2] < first[2] and p)
        self.assertLess(smaller[3], first[3])


class ReportService(http.server.BaseHTTPRequestHandler):
    """Takes every report as the real service would (201) and keeps its body."""
    bodies = []

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        ReportService.bodies.append(json.loads(self.rfile.read(length)))
        self.send_response(201)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


@needs(programs=("Xvfb", "xdotool", "import", "xdg-email"), modules=("Xlib",))
class LaunchingAndPasting(ProgramWindow):
    """What the window does with programs outside it: the mail program a share starts and the
    text that other programs copied or selected. The program runs without --verbose, as from
    a terminal: what it prints there is only what a player should read."""

    def setUp(self):
        self.make_data_folder()
        self.start_x()
        ReportService.bodies = []
        self.server = http.server.HTTPServer(("127.0.0.1", 0), ReportService)
        self.addCleanup(self.server.server_close)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.shutdown)
        # No mail program and no desktop: xdg-email falls back to the browser, which writes its
        # complaints and fails, as a browser that cannot start does.
        browser = os.path.join(self.data.name, "browser")
        with open(browser, "w") as f:
            f.write("#!/bin/sh\nfor i in $(seq 38); do echo \"browser: line $i\" >&2; done\n"
                    "exit 1\n")
        os.chmod(browser, 0o755)
        env = {k: v for k, v in self.env.items()
               if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "MAILER", "KDE_FULL_SESSION",
                            "GNOME_DESKTOP_SESSION_ID")}
        env.update(BROWSER=browser)
        port = self.server.server_address[1]
        self.start_program(
            "--size", "450x800", env=env,
            settings=json.dumps({"ads": "none", "idle_pose": "off",
                                 "report_service_base": f"http://127.0.0.1:{port}"}))
        self.to_main_screen()

    def reddish(self, rect):
        """The share of the rect's pixels in the red of the failure icon."""
        data = self.pixels(rect)
        pixels = [data[i:i + 3] for i in range(0, len(data), 3)]
        return sum(r > 170 and g < 110 and b < 110 for r, g, b in pixels) / len(pixels)

    def test_a_share_with_no_mail_program_is_an_alert_and_prints_nothing(self):
        fail_icon = (300, 466, 120, 120)
        self.click_canvas(180, 330)  # the first figure: the viewer
        self.until_still()
        self.click_canvas(116, 180)  # Save
        self.until_still()
        self.assertLess(self.reddish(fail_icon), 0.01)
        self.click_canvas(360, 780)  # Share
        until("the failure alert", lambda: self.reddish(fail_icon) > 0.05)
        self.until_still()
        self.assertEqual(self.program_output(), "", "the browser's lines reach no terminal")
        with open(f"/proc/{self.app.pid}/task/{self.app.pid}/children") as f:
            self.assertEqual(f.read().split(), [], "the mail program is reaped, no zombie")

    def test_a_paste_and_the_selected_text_reach_the_reason_field(self):
        owner = SelectionOwner(self.env["DISPLAY"], {"CLIPBOARD": "Copied words",
                                                     "PRIMARY": " and selected ones"})
        self.addCleanup(owner.close)
        self.click_canvas(180, 330)  # the first figure: the viewer
        self.until_still()
        self.click_canvas(116, 280)  # Report
        self.until_still()
        self.click_canvas(360, 610)  # the reason field, which takes the keys
        self.until_still()
        self.xdotool("key", "--clearmodifiers", "ctrl+v")
        self.until_still()
        self.xdotool("click", "2")  # the middle button over the field
        self.until_still()
        self.click_canvas(360, 796)  # Submit
        until("the report", lambda: ReportService.bodies)
        self.assertEqual(ReportService.bodies[0]["reason"], "Copied words and selected ones")

if __name__ == "__main__":
    unittest.main()
