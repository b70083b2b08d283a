"""The program's command line: help, option mistakes, start-up checks, one-shot screenshots
with a script, and the demo screenshots a start without a display falls back to.

usage: test_command_line.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

PROGRAM = ASSETS = None


class CommandLine(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="pw-cli-")
        self.addCleanup(folder.cleanup)
        self.dir = folder.name
        # Some runs here have no --data-dir.
        # Mesa's softpipe renders these short runs: with llvmpipe, the sanitizer build's
        # LeakSanitizer tracer crashed at exit ("Tracer caught signal 11") whenever other tests
        # ran beside this one.
        self.env = dict(drive.home_env(os.path.join(self.dir, "home")), GALLIUM_DRIVER="softpipe")

    def launch(self, *args, env=None):
        return subprocess.run([PROGRAM, *args], capture_output=True, text=True,
                              env=env or self.env, timeout=drive.ANSWER_TIMEOUT,
                              stdin=subprocess.DEVNULL)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_help_lists_the_options_and_exits_0(self):
        result = self.launch("--help")
        self.assertEqual(result.returncode, 0)
        for option in ("--headless", "--drive", "--screenshot", "--script", "--data-dir",
                       "--assets", "--size", "--help"):
            self.assertIn(option, result.stdout)

    def test_help_gives_the_true_default_sizes(self):
        size_line = next(line for line in self.launch("--help").stdout.splitlines()
                         if line.lstrip().startswith("--size"))
        self.assertIn("fits the screen", size_line, "the window opens fitted, not at a fixed size")
        shot = os.path.join(self.dir, "shot.png")
        made = self.launch("--headless", "--screenshot", shot, "--data-dir", self.dir,
                           "--assets", ASSETS)
        self.assertEqual(made.returncode, 0, made.stderr)
        width, height = drive.read_png(shot)[:2]
        self.assertIn(f"headless {width}x{height})", size_line)

    def test_option_mistakes_exit_2_with_one_message_naming_the_option(self):
        for args, mentions in [(["--fly"], "--fly"), (["--size", "big"], "--size"),
                               (["--headless", "--data-dir"], "--data-dir")]:
            with self.subTest(args=args):
                result = self.launch(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(mentions, result.stderr)
                self.assertEqual(len(result.stderr.strip().splitlines()), 1, result.stderr)
                self.assertEqual(result.stdout, "")

    def test_a_folder_without_the_catalog_is_named_at_start(self):
        result = self.launch("--headless", "--drive", "--data-dir", self.dir, "--assets", self.dir)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(os.path.join(self.dir, "Skins", "0.png"), result.stderr)
        self.assertIn("--assets", result.stderr)

    def test_every_file_written_goes_under_the_data_folder_which_is_made(self):
        data = os.path.join(self.dir, "new", "data")
        result = subprocess.run(
            [PROGRAM, "--headless", "--drive", "--data-dir", data, "--assets", ASSETS],
            input="load Main\npress characters[0]\nquit\n", capture_output=True, text=True,
            env=self.env, timeout=drive.ANSWER_TIMEOUT)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(data)), ["analytics.jsonl", "prefs.sqlite3"])

    def test_screenshot_runs_the_script_first(self):
        script = self.write("open viewer.txt",
                            "# comments and blank lines are skipped\n\nload Main\nframes 2\n"
                            "press characters[0]\nframes 10\n")
        on_main = self.write("main.txt", "load Main\nframes 2\n")
        viewer = os.path.join(self.dir, "viewer.png")
        grid = os.path.join(self.dir, "grid.png")
        common = ["--data-dir", self.dir, "--assets", ASSETS, "--size", "300x500"]
        with_script = self.launch("--headless", "--screenshot", viewer, "--script", script, *common)
        self.assertEqual(with_script.returncode, 0, with_script.stderr)
        on_grid = self.launch("--headless", "--screenshot", grid, "--script", on_main, *common)
        self.assertEqual(on_grid.returncode, 0, on_grid.stderr)
        self.assertEqual(drive.read_png(viewer)[:2], (300, 500))
        self.assertNotEqual(drive.read_png(viewer)[2], drive.read_png(grid)[2],
                            "the script's press shows in the picture")

    def test_a_failing_script_line_is_named_and_nothing_is_written(self):
        script = self.write("bad.txt", "frames 1\npress nobody\nframes 1\n")
        shot = os.path.join(self.dir, "never.png")
        result = self.launch("--headless", "--screenshot", shot, "--script", script,
                             "--data-dir", self.dir, "--assets", ASSETS)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{script}:2: press nobody", result.stderr)
        self.assertIn('unknown object "nobody"', result.stderr)
        self.assertFalse(os.path.exists(shot))

    def test_an_unreadable_script_is_named(self):
        missing = os.path.join(self.dir, "missing.txt")
        result = self.launch("--headless", "--screenshot", os.path.join(self.dir, "x.png"),
                             "--script", missing, "--data-dir", self.dir, "--assets", ASSETS)
        self.assertEqual(result.returncode, 1)
        self.assertIn(missing, result.stderr)

    def test_without_a_display_the_program_writes_demo_screenshots(self):
        env = {k: v for k, v in self.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = self.launch("--data-dir", self.dir, "--assets", ASSETS, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        notices = [l for l in result.stderr.splitlines() if l.startswith("pebblewick:")]
        self.assertEqual(len(notices), 1, result.stderr)
        self.assertIn("no display", notices[0])
        main, viewer = (os.path.join(self.dir, "demo", n) for n in ("main.png", "viewer.png"))
        self.assertIn(main, result.stdout.splitlines())
        self.assertIn(viewer, result.stdout.splitlines())
        self.assertEqual(drive.read_png(main)[:2], (450, 800))
        self.assertNotEqual(drive.read_png(main)[2], drive.read_png(viewer)[2])


if __name__ == "__main__":
    PROGRAM, ASSETS = drive.program_and_assets()
    unittest.main()
