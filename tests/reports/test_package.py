"""The report service as an operator installs it: cmake --install puts a program that serves,
and its .deb (CPack, into a temporary folder) holds the program, the systemd unit, the manual
page and the copyright, passes lintian at errors and warnings, and enables nothing by itself.

usage: test_package.py PATH/TO/pebblewick-reports BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import service

PROGRAM, BUILD = None, None


class Package(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="pw-reports-package-")
        self.addCleanup(shutil.rmtree, self.root)

    def test_the_installed_program_serves(self):
        prefix = os.path.join(self.root, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--component", "reports", "--prefix", prefix],
                       check=True, stdout=subprocess.DEVNULL)
        installed = os.path.join(prefix, "bin", "pebblewick-reports")
        for path in ["lib/systemd/system/pebblewick-reports.service",
                     "share/man/man1/pebblewick-reports.1.gz",
                     "share/doc/pebblewick-reports/copyright"]:
            self.assertTrue(os.path.isfile(os.path.join(prefix, path)), path)
        s = service.Service(installed, root=os.path.join(self.root, "run"))
        try:
            self.assertEqual(s.request("GET", "/healthz")[0], 200)
        finally:
            s.stop()

    def test_the_deb_passes_lintian_and_enables_nothing(self):
        if not shutil.which("lintian"):
            service.missing("lintian is not installed (./pw setup installs it)")
        subprocess.run(["cpack", "--config", os.path.join(BUILD, "CPackReportsConfig.cmake"),
                        "-B", self.root], check=True, stdout=subprocess.DEVNULL)
        deb = os.path.join(self.root, "pebblewick-reports_1.0.0_amd64.deb")
        files = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                               check=True).stdout
        for path in ["./usr/bin/pebblewick-reports",
                     "./usr/lib/systemd/system/pebblewick-reports.service"]:
            self.assertIn(path, files)
        self.assertNotIn("/etc/systemd/system", files, "the package enables no unit")
        control = os.path.join(self.root, "control")
        subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
        self.assertFalse(os.path.exists(os.path.join(control, "postinst")),
                         "no script starts or enables the service")
        lint = subprocess.run(["lintian", "--fail-on", "error,warning", deb],
                              capture_output=True, text=True)
        self.assertEqual(lint.returncode, 0, lint.stdout + lint.stderr)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    BUILD = sys.argv.pop(1)
    unittest.main()
