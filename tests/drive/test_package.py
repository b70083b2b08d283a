"""The desktop program's .deb as Debian takes it: CPack builds it into a temporary folder, lintian
passes it at errors and warnings with no hardening tag, and it holds what the program needs and
nothing a build tool alone uses: the fonts are fonts-dejavu-core's, linked, and depended on.

usage: test_package.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from needed_tools import needs

BUILD = None
ASSETS = "./usr/share/pebblewick/assets/"


@needs(programs=("cpack", "dpkg-deb", "lintian"))
class DesktopPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="pw-package-")
        subprocess.run(["cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                        "-B", cls.root], check=True, stdout=subprocess.DEVNULL)
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                              check=True).stdout.strip()
        cls.deb = os.path.join(cls.root, f"pebblewick_1.0.0_{arch}.deb")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def contents(self):
        """Each path in the package with its dpkg-deb -c line."""
        listing = subprocess.run(["dpkg-deb", "-c", self.deb], capture_output=True, text=True,
                                 check=True).stdout
        entries = {}
        for line in listing.splitlines():
            path = line.split(maxsplit=5)[5]
            entries[path.split(" -> ")[0]] = line
        return entries

    def test_lintian_passes_it_with_debians_hardening(self):
        lint = subprocess.run(["lintian", "--fail-on", "error,warning", self.deb],
                              capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stdout + lint.stderr)
        info = subprocess.run(["lintian", "-I", self.deb], capture_output=True, text=True)
        self.assertNotIn("hardening-", info.stdout)

    def test_it_ships_the_program_its_manual_and_no_build_tools_files(self):
        entries = self.contents()
        for path in ["./usr/bin/pebblewick", "./usr/share/man/man1/pebblewick.1.gz",
                     "./usr/share/doc/pebblewick/copyright",
                     "./usr/share/doc/pebblewick/changelog.gz",
                     "./usr/share/applications/pebblewick.desktop", ASSETS + "Skins/0.png"]:
            self.assertIn(path, entries)
        self.assertNotIn(ASSETS + "catalog-sheet.png", entries, "only the generator's test uses it")
        for font in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
            line = entries[ASSETS + "fonts/" + font]
            self.assertTrue(line.startswith("l"), f"a link to the font package's file: {line}")
            self.assertIn(f"-> ../../../fonts/truetype/dejavu/{font}", line)
        depends = subprocess.run(["dpkg-deb", "-f", self.deb, "Depends", "Section"],
                                 capture_output=True, text=True, check=True).stdout
        self.assertIn("fonts-dejavu-core", depends)
        self.assertIn("Section: graphics", depends)

    def test_the_manual_page_lists_the_options_and_the_keys(self):
        page = subprocess.run(["dpkg-deb", "--fsys-tarfile", self.deb], capture_output=True,
                              check=True).stdout
        unpacked = os.path.join(self.root, "unpacked")
        os.makedirs(unpacked, exist_ok=True)
        subprocess.run(["tar", "-x", "-C", unpacked, "./usr/share/man/man1/pebblewick.1.gz"],
                       input=page, check=True)
        text = subprocess.run(["gzip", "-dc", os.path.join(unpacked, "usr/share/man/man1",
                                                           "pebblewick.1.gz")],
                              capture_output=True, text=True, check=True).stdout
        for needle in [".B \\-\\-open FILE", ".SS On the grid", "Page Up"]:
            self.assertIn(needle, text)
        self.assertNotIn("@OPTIONS@", text)


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
