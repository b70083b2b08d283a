"""A player's own skin file through `open FILE` and `--open FILE`: shown in the viewer under its
file name, its pack and gallery files named for no catalog id, the catalog-only buttons hidden;
every bad file refused with its reason and nothing else changed. A file given at start, or
opened before the main screen is up, waits for it behind the welcome screen.

usage: test_own_skin.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


def png(width, height):
    """An opaque RGBA PNG of the given size."""
    rows = b"".join(b"\0" + b"\x50\x80\x30\xff" * width for _ in range(height))
    return drive.png(width, height, rows)


def palette_png(colours, highest):
    """A 64×64 PNG of palette indices 0 to `highest` over a palette of `colours` entries."""
    rows = b"".join(b"\0" + bytes((x + 64 * y) % (highest + 1) for x in range(64))
                    for y in range(64))
    return drive.png(64, 64, rows, colour_type=3, palette=b"\x50\x80\x30" * colours)


def write_file(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


class OwnSkin(drive.MainScreenTestCase):
    def write(self, name, data):
        return write_file(self.drive.data_dir, name, data)

    def alert(self):
        return drive.alert(self.drive)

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
            self.assertEqual(drive.png_size(z.read("my_skin.png")), (64, 64))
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

    def test_a_long_name_stays_on_the_labels_one_line(self):
        # The same skin under a short and a long name: the pictures differ only on the label's
        # own line (a name that wrapped would run over the figure's legs and the bottom bar).
        d = self.drive
        d.ok("wait 1")  # the screen's fade-in over, so pictures compare
        shots = []
        for name in ("Kai", "a_very_long_file_name_that_someone_gave_their_skin_in_2021 final"):
            d.ok(f"open {self.write(name + '.png', png(64, 64))}")
            d.ok("frames 2")
            shot = os.path.join(d.data_dir, name + "-shot.png")
            d.ok(f"screenshot {shot}")
            shots.append(drive.read_png(shot))
        width, height, short_rows = shots[0]
        rows = [y for y, (a, b) in enumerate(zip(short_rows, shots[1][2])) if a != b]
        columns = [x for x in range(width) if any(short_rows[y][x] != shots[1][2][y][x]
                                                  for y in rows)]
        self.assertTrue(rows, "the long name is drawn")
        line = 40 * 1.3 * height / 1280  # the label's line (its font size 40) on this screen
        self.assertLessEqual(rows[-1] - rows[0], line + 2, "one line")
        self.assertLessEqual(columns[-1] - columns[0], 320 * width / 720 + 2, "within its place")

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
            (self.write("past.png", palette_png(1, 255)), "The PNG image is damaged."),
            (os.path.join(d.data_dir, "missing.png"), "The file cannot be read."),
        ]
        d.ok("press characters[2]")
        for path, why in cases:
            d.ok(f"open {path}")
            self.assertEqual(self.alert(), (False, "Cannot Open Skin.", why), path)
            self.assertEqual(d.ok("state characterShow/label")["text"], "# 3", "nothing changed")
            d.ok("press PanelAlert.Hide")
        self.assertEqual(d.finish()[0], 0, d.stderr())



class OpenGivenAtStart(unittest.TestCase):
    """The real way in: the welcome screen (ads off), its count, a tap and the fade."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="pw-open-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.config = os.path.join(self.folder, "settings.json")
        with open(self.config, "w") as f:
            json.dump({"ads": "none"}, f)

    def write(self, name, data):
        return write_file(self.folder, name, data)

    def session(self, *extra):
        d = drive.start("--config", self.config, *extra)
        self.addCleanup(d.close)
        return d

    def into_main(self, d):
        self.assertEqual(d.ok("scene")["scene"], "Welcome")
        d.ok(f"wait {drive.WELCOME_COUNT_SECONDS}")
        d.ok("tap 360 640")
        d.ok(f"wait {drive.WELCOME_FADE_SECONDS}")
        self.assertEqual(d.ok("scene")["scene"], "Main")
        d.ok("frames 1")

    def test_a_file_given_at_start_opens_once_the_main_screen_is_up(self):
        # Quotes and a line break in the name reach the label as text, the break taken out.
        path = self.write('Blue "Knight"\n.png', png(64, 64))
        d = self.session("--open", path)
        d.ok("frames 30")
        self.into_main(d)
        self.assertIsNone(drive.alert(d))
        self.assertTrue(d.ok("state characterShow/body")["visible"])
        self.assertEqual(d.ok("state characterShow/label")["text"], 'Blue "Knight"')
        self.assertFalse(d.ok("state panelShow/ButtonAddFavoritePressed")["active"])
        self.assertFalse(any("Skins/-1" in line for line in d.ok("log")["lines"]))
        self.assertEqual(d.finish()[0], 0, d.stderr())

    def test_open_on_the_welcome_screen_waits_like_a_drop(self):
        d = self.session()
        d.ok(f"open {self.write('early.png', png(64, 32))}")
        self.assertEqual(d.ok("scene")["scene"], "Welcome")
        self.into_main(d)
        self.assertEqual(d.ok("state characterShow/label")["text"], "early")

    def test_a_bad_file_given_at_start_is_refused_on_the_main_screen(self):
        cases = [
            (self.write("wide.png", png(128, 64)), "It is 128×64, not 64×64 or 64×32."),
            (self.write("empty.png", b""), "The file is empty."),
            (os.path.join(self.folder, "missing.png"), "The file cannot be read."),
        ]
        for path, why in cases:
            with self.subTest(path=path):
                d = self.session("--open", path)
                self.into_main(d)
                self.assertEqual(drive.alert(d), (False, "Cannot Open Skin.", why))
                self.assertFalse(d.ok("state panelShow")["visible"], "the grid stays")
                self.assertEqual(d.finish()[0], 0, d.stderr())


if __name__ == "__main__":
    drive.main()
