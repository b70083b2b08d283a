"""A player's own skin file through `open FILE`: shown in the viewer under its file name, its
pack and gallery files named for no catalog id, the catalog-only buttons hidden; every bad file
refused with its reason and nothing else changed.

usage: test_own_skin.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import struct
import sys
import unittest
import zipfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


def png(width, height):
    """An opaque RGBA PNG of the given size."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    rows = b"".join(b"\0" + b"\x50\x80\x30\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class OwnSkin(drive.MainScreenTestCase):
    def write(self, name, data):
        path = os.path.join(self.drive.data_dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def alert(self):
        d = self.drive
        if not d.ok("state panelAlert")["visible"]:
            return None
        return (d.ok("state panelAlert/successIcon")["active"],
                d.ok("state panelAlert/line1")["text"], d.ok("state panelAlert/line2")["text"])

    def test_a_good_file_shows_under_its_name_and_packs_as_my_skin(self):
        d = self.drive
        path = self.write('my "cool" skin.png', png(64, 32))
        d.ok(f"open {path}")
        self.assertIsNone(self.alert())
        self.assertTrue(d.ok("state characterShow/body")["visible"])
        self.assertEqual(d.ok("state characterShow/label")["text"], 'my "cool" skin')
        self.assertFalse(d.ok("state panelShow/ButtonAddFavoritePressed")["active"])
        self.assertFalse(d.ok("state panelShow/ButtonReportSkinPressed")["active"])
        self.assertFalse(d.ok("state panelMore/ButtonSaveMCPCPressed")["active"])
        d.ok("press ButtonPackPressed")
        d.ok("frames 1")
        self.assertEqual(self.alert(), (True, "Pack Saved.", "Open it from Downloads."))
        pack = os.path.join(d.data_dir, "Downloads", "Pebblewick My Skin.mcpack")
        with zipfile.ZipFile(pack) as z:
            self.assertEqual(json.loads(z.read("skins.json"))["skins"][0]["texture"], "my_skin.png")
            self.assertEqual(struct.unpack(">II", z.read("my_skin.png")[16:24]), (64, 64))
            self.assertIn(b'=my "cool" skin\n', z.read("texts/en_US.lang"))
        d.ok("press PanelAlert.Hide")
        d.ok("press ButtonSavePressed")
        d.ok("press ButtonSaveGalleryPressed")
        self.assertTrue(os.path.exists(os.path.join(d.data_dir, "Pictures", "Pebblewick",
                                                    "MySkin.png")))
        # A catalog skin brings the catalog's buttons back.
        d.ok("press PanelAlert.Hide")
        d.ok("press ButtonHomePressed")
        d.ok("press characters[0]")
        self.assertTrue(d.ok("state panelShow/ButtonAddFavoritePressed")["active"])
        self.assertEqual(d.finish()[0], 0, d.stderr())

    def test_bad_files_are_refused_with_the_reason(self):
        d = self.drive
        folder = os.path.join(d.data_dir, "a folder.png")
        os.mkdir(folder)
        fifo = os.path.join(d.data_dir, "pipe.png")
        os.mkfifo(fifo)
        huge = png(64, 64)
        cases = [
            (self.write("empty.png", b""), "The file is empty."),
            (folder, "It is a folder, not a file."),
            (fifo, "It is not a regular file."),
            (self.write("big.png", huge + b"\0" * (1 << 20)), "The file is over 1 MB."),
            (self.write("text.png", b"not a picture at all"), "It is not a PNG image."),
            (self.write("wide.png", png(128, 64)), "It is 128×64, not 64×64 or 64×32."),
            (self.write("cut.png", huge[:40]), "The PNG image is damaged."),
            (os.path.join(d.data_dir, "missing.png"), "The file cannot be read."),
        ]
        d.ok("press characters[2]")
        for path, why in cases:
            d.ok(f"open {path}")
            self.assertEqual(self.alert(), (False, "Cannot Open Skin.", why), path)
            self.assertEqual(d.ok("state characterShow/label")["text"], "# 3", "nothing changed")
            d.ok("press PanelAlert.Hide")
        self.assertEqual(d.finish()[0], 0, d.stderr())


if __name__ == "__main__":
    drive.DriveTestCase.PROGRAM, drive.DriveTestCase.ASSETS = drive.program_and_assets()
    unittest.main()
