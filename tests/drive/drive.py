"""Harness for whole-program drive tests.

Starts `pebblewick --headless --drive` with a fresh data folder, sends one command a line and
reads back one JSON answer a line. Every read has a time limit, so a hung program fails the
test instead of hanging it; the program's stderr is kept for failure messages.
"""

import json
import os
import queue
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import zlib

ANSWER_TIMEOUT = 60  # seconds; a safety net, never a measurement

# The one-shots the `sounds` command tells.
CLICK = {"clip": "click", "volume": 0.25}
SUCCESS = {"clip": "success", "volume": 0.25}
FIGURES = 6  # a page of the grid
# The game's folder under the storage root, where Custom skin and the packs go.
GAME = os.path.join("games", "com.mojang", "minecraftpe")
# The welcome screen's count (101 steps of 0.03 s and 0.2 s on "100 %", each wait ending on a
# 1/60-s frame), after which a tap leads on, and the fade that follows the tap.
WELCOME_COUNT_SECONDS = 3.7
WELCOME_FADE_SECONDS = 0.5


def program_and_assets():
    """The program and asset folder, as ctest passes them: test.py PROGRAM ASSETS."""
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} PATH/TO/pebblewick PATH/TO/assets [unittest args]")
    program, assets = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    return program, assets


def home_env(home):
    """The environment with the user's folders inside `home`: a run that lost its --data-dir
    writes there, inside a test's own folder, and never to the real user's."""
    return dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_CACHE_HOME=os.path.join(home, "cache"),
                XDG_CONFIG_HOME=os.path.join(home, "config"))


class Drive:
    def __init__(self, program, assets, *extra, data_dir=None):
        """A session on a fresh data folder, or on `data_dir`, which the caller then owns."""
        self._data = None if data_dir else tempfile.TemporaryDirectory(prefix="pw-drive-")
        self.data_dir = data_dir or self._data.name
        self._home = tempfile.TemporaryDirectory(prefix="pw-home-")
        self._stderr = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(
            [program, "--headless", "--drive", "--data-dir", self.data_dir, "--assets", assets,
             *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr, text=True,
            encoding="utf-8", errors="replace", bufsize=1, env=home_env(self._home.name))
        self._lines = queue.Queue()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self._lines.put(line)
        self._lines.put(None)

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read()

    def next_line(self):
        """The next stdout line, or None at the end of output."""
        try:
            return self._lines.get(timeout=ANSWER_TIMEOUT)
        except queue.Empty:
            raise AssertionError(f"no answer within {ANSWER_TIMEOUT} s; stderr:\n{self.stderr()}")

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.next_line()
        if line is None:
            raise AssertionError(f"the program ended after {command!r}; stderr:\n{self.stderr()}")
        try:
            return json.loads(line)
        except json.JSONDecodeError:
            raise AssertionError(f"{command!r} was answered with a line that is not JSON: {line!r}")

    def ok(self, command):
        answer = self.send(command)
        if answer.get("ok") is not True:
            raise AssertionError(f"{command!r} failed: {answer}")
        return answer

    def error(self, command):
        answer = self.send(command)
        if answer.get("ok") is not False or not isinstance(answer.get("error"), str):
            raise AssertionError(f"{command!r} should have been refused: {answer}")
        return answer["error"]

    def open_main(self):
        """The main screen straight away, by name: for tests of the main screen itself (the way
        through the welcome screen and its ads has tests of its own). The scene is replaced at
        the end of the load's frame; its start-up runs in the next one."""
        self.ok("load Main")
        self.ok("frames 1")

    def finish(self, send_quit=True):
        """Ends the session; returns (exit code, stdout lines after the last answer)."""
        if send_quit:
            self.ok("quit")
        self.proc.stdin.close()
        rest = []
        while (line := self.next_line()) is not None:
            rest.append(line)
        code = self.proc.wait(timeout=ANSWER_TIMEOUT)
        return code, rest

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self._reader.join(timeout=ANSWER_TIMEOUT)
        for stream in (self.proc.stdin, self.proc.stdout):
            if not stream.closed:
                stream.close()
        self._stderr.close()
        self._home.cleanup()
        if self._data:
            self._data.cleanup()


def start(*extra, data_dir=None, assets=None):
    """A session of the program under test, on its assets or on `assets`."""
    return Drive(DriveTestCase.PROGRAM, assets or DriveTestCase.ASSETS, *extra, data_dir=data_dir)


def main():
    """Runs the script's tests on the program and assets ctest passes."""
    DriveTestCase.PROGRAM, DriveTestCase.ASSETS = program_and_assets()
    unittest.main()


class DriveTestCase(unittest.TestCase):
    """A drive session per test; PROGRAM and ASSETS are set by the test script. The session
    opens on the welcome screen, as the program does, or on "Main" where ON_MAIN says so."""
    PROGRAM = ASSETS = None
    EXTRA = ()
    ON_MAIN = False

    def setUp(self):
        self.drive = start(*self.EXTRA)
        self.addCleanup(self.drive.close)
        if self.ON_MAIN:
            self.drive.open_main()


class MainScreenTestCase(DriveTestCase):
    ON_MAIN = True


def open_viewer(d, skin, from_first=False):
    """Opens the viewer on catalog `skin` by paging the grid (from its first page when
    `from_first`, else from the page on show) and pressing its figure; returns the press's
    answer."""
    if from_first:
        d.ok("press ButtonFirstPressed")
    for _ in range(skin // FIGURES):
        d.ok("press ButtonNextPressed")
    pressed = d.ok(f"press characters[{skin % FIGURES}]")
    label = d.ok("state characterShow/label")["text"]
    if label != f"# {skin + 1}":
        raise AssertionError(f"the viewer shows {label!r} after pressing skin {skin}'s figure")
    return pressed


def alert(d):
    """(success, line 1, line 2) of the alert that shows, or None."""
    if not d.ok("state panelAlert")["visible"]:
        return None
    return (d.ok("state panelAlert/successIcon")["active"],
            d.ok("state panelAlert/line1")["text"], d.ok("state panelAlert/line2")["text"])


def catalog_file(skin):
    """The catalog image of `skin` in the assets under test."""
    return os.path.join(DriveTestCase.ASSETS, "Skins", f"{skin}.png")


def png(width, height, rows, colour_type=6, palette=b""):
    """A PNG of 8-bit samples: `rows` is the raw image rows (each led by its filter byte),
    `palette` the PLTE entries of a palette image (colour type 3)."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + (chunk(b"PLTE", palette) if palette else b"")
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def png_size(data):
    """(width, height) from a PNG's header."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA or RGB PNG, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: depth {depth} colour type {colour} not handled")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * channels + 1
    rows, previous = [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(len(line)):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + channels]) for i in range(0, len(line), channels)])
        previous = line
    return width, height, rows
