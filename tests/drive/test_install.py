"""cmake --install into a temporary prefix, then the installed program started headless from
another folder finds its assets under PREFIX/share/pebblewick by itself.

usage: test_install.py BUILD_DIR
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

BUILD = None


class Installed(unittest.TestCase):
    def test_the_installed_program_runs_from_anywhere(self):
        with tempfile.TemporaryDirectory(prefix="pw-install-") as root:
            prefix = os.path.join(root, "prefix")
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            program = os.path.join(prefix, "bin", "pebblewick")
            self.assertTrue(os.access(program, os.X_OK))
            self.assertTrue(os.path.isfile(
                os.path.join(prefix, "share", "pebblewick", "assets", "Skins", "0.png")))
            run = subprocess.run(
                [program, "--headless", "--drive", "--data-dir", os.path.join(root, "data")],
                input="load Main\nframes 2\nstate characters[0]/label\nquit\n", cwd=root,
                capture_output=True, text=True, timeout=60)
            self.assertEqual(run.returncode, 0, run.stderr)
            answers = [json.loads(line) for line in run.stdout.splitlines()]
            self.assertEqual(answers[2]["text"], "# 1", "the catalog's first skin is found")


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
