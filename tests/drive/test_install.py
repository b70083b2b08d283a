"""cmake --install into a temporary prefix: the installed program, started headless from another
folder, finds its assets under PREFIX/share/pebblewick by itself, and the launcher's desktop entry
names the installed program and an icon the hicolor theme holds at every size, offers it for PNG
files and opens the file its command line is given.

usage: test_install.py BUILD_DIR
"""

import configparser
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

BUILD = None


def png_size(path):
    with open(path, "rb") as f:
        return drive.png_size(f.read(24))


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="pw-install-")
        cls.prefix = os.path.join(cls.root, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_the_installed_program_runs_from_anywhere(self):
        program = os.path.join(self.prefix, "bin", "pebblewick")
        self.assertTrue(os.access(program, os.X_OK))
        self.assertTrue(os.path.isfile(
            os.path.join(self.prefix, "share", "pebblewick", "assets", "Skins", "0.png")))
        run = subprocess.run(
            [program, "--headless", "--drive", "--data-dir", os.path.join(self.root, "data")],
            input="load Main\nframes 2\nstate characters[0]/label\nquit\n", cwd=self.root,
            capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertEqual(answers[2]["text"], "# 1", "the catalog's first skin is found")

    def test_the_launcher_entry_starts_the_program_with_its_icon(self):
        share = os.path.join(self.prefix, "share")
        entry_path = os.path.join(share, "applications", "pebblewick.desktop")
        if shutil.which("desktop-file-validate"):
            check = subprocess.run(["desktop-file-validate", entry_path], capture_output=True,
                                   text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(entry_path)
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Type"], "Application")
        program = desktop["Exec"].split()[0]
        self.assertTrue(os.access(os.path.join(self.prefix, "bin", program), os.X_OK),
                        f"Exec names {program}, which is not installed under bin/")
        self.assertIn("image/png", desktop["MimeType"].split(";"))
        for size in (48, 64, 128, 256):
            icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                                desktop["Icon"] + ".png")
            self.assertEqual(png_size(icon), (size, size), icon)

    def test_the_launcher_entry_opens_the_png_it_is_given(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(os.path.join(self.prefix, "share", "applications", "pebblewick.desktop"))
        skin = os.path.join(self.root, "Moss Golem.png")
        shutil.copy(os.path.join(self.prefix, "share", "pebblewick", "assets", "Skins", "25.png"),
                    skin)
        # What a file manager runs for "Open with": the entry's command, %f the file's path.
        command = [skin if word == "%f" else word
                   for word in shlex.split(entry["Desktop Entry"]["Exec"])]
        self.assertIn(skin, command, "the entry's command takes the file")
        command[0] = os.path.join(self.prefix, "bin", command[0])
        run = subprocess.run(
            command + ["--headless", "--drive", "--data-dir", os.path.join(self.root, "data2")],
            input="load Main\nframes 2\nstate characterShow/label\nquit\n", cwd=self.root,
            capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertEqual(answers[2]["text"], "Moss Golem")


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
