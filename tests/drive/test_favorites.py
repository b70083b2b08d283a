"""Favorites end to end: the viewer's toggle up to the 16-skin limit, the alerts it raises, the
favorites panel and its slots, a favorite surviving a SIGKILL, and stored texts of any content.

usage: test_favorites.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

GRAY, WHITE = [0.5, 0.5, 0.5, 1], [1, 1, 1, 1]


def slot(i):
    return f"panelFavorite/skinImages[{i}]"


def skin_height(skin):
    """The height of a catalog image, from its PNG header."""
    with open(drive.catalog_file(skin), "rb") as f:
        return drive.png_size(f.read(24))[1]


class FavoritesFlow(drive.MainScreenTestCase):
    def open_from_grid(self, skin):
        """Opens the viewer on `skin` by paging the grid and tapping its figure."""
        d = self.drive
        self.assertEqual(drive.open_viewer(d, skin, from_first=True)["hit"],
                         f"characters[{skin % drive.FIGURES}]")
        d.ok("sounds")

    def expect_alert(self, success, line1, line2):
        d = self.drive
        self.assertTrue(d.ok("state panelAlert")["visible"])
        self.assertEqual((d.ok("state panelAlert/successIcon")["active"],
                          d.ok("state panelAlert/failIcon")["active"]), (success, not success))
        self.assertEqual((d.ok("state panelAlert/line1")["text"],
                          d.ok("state panelAlert/line2")["text"]), (line1, line2))

    def stored(self):
        return self.drive.ok("prefs")["prefs"].get("favorited_ids")

    def expect_slots(self, skins):
        d = self.drive
        for i in range(16):
            state = d.ok(f"state {slot(i)}")
            if i < len(skins):
                row = 16 if skin_height(skins[i]) == 32 else 48
                expected = {"image": f"Skins/{skins[i]}", "rect": [8, row, 8, 8]}
                self.assertEqual((state["color"], state["sprite"]), (WHITE, expected), f"slot {i}")
            else:
                self.assertEqual((state["color"], state["sprite"]), (GRAY, None), f"slot {i}")

    def add_viewed_skin(self, skin):
        d = self.drive
        self.assertEqual(d.ok("press ButtonAddFavoritePressed")["hit"], "ButtonAddFavoritePressed")
        self.expect_alert(True, "Skin is added!", "Skin is added to favorite.")
        self.assertEqual(d.ok("sounds")["sounds"], [drive.SUCCESS], "the success sound, once")
        # The alert covers the screen: a press meant for the viewer lands on it.
        self.assertEqual(d.ok("press ButtonHomePressed")["hit"], "panelAlert")
        self.assertTrue(d.ok("state panelShow")["visible"])
        d.ok("press PanelAlert.Hide")
        self.assertFalse(d.ok("state panelAlert")["visible"])
        self.assertTrue(d.ok("state panelFavorite")["visible"], "dismissing opens the favorites")
        self.assertEqual(d.ok("sounds")["sounds"], [], "no click from the dismissal")

    def test_sixteen_favorites_the_seventeenth_refused_one_removed_one_opened(self):
        d = self.drive
        d.ok("frames 2")
        for skin in range(16):
            self.open_from_grid(skin)
            self.add_viewed_skin(skin)
            if skin in (0, 15):
                self.expect_slots(range(skin + 1))
            d.ok("press ButtonClosePanelFavoritePressed")
            d.ok("press ButtonHomePressed")
        everything = ",".join(str(i) for i in range(16))
        self.assertEqual(self.stored(), everything)

        self.open_from_grid(16)
        d.ok("press ButtonAddFavoritePressed")
        self.expect_alert(False, "Can't favorite skin!", "Too many skins!")
        self.assertEqual(d.ok("sounds")["sounds"], [], "a refusal is silent")
        self.assertEqual(self.stored(), everything)
        d.ok("press PanelAlert.Hide")
        self.assertFalse(d.ok("state panelFavorite")["visible"], "no follow-up after a refusal")

        # Open the fourth favorite from its slot, then take it out with the toggle.
        self.assertEqual(d.ok("press ButtonShowFavoritePressed")["hit"],
                         "ButtonShowFavoritePressed")
        self.assertEqual(d.ok("press ButtonFavoriteSkinPresssed[3]")["hit"],
                         "ButtonFavoriteSkinPresssed[3]")
        self.assertEqual(d.ok("state characterShow/label")["text"], "# 4")
        self.assertFalse(d.ok("state panelFavorite")["visible"])
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK] * 3, "open, then two for the slot")
        d.ok("press ButtonAddFavoritePressed")
        self.expect_alert(True, "Skin Removed!", "It's removed from favorite.")
        self.assertEqual(d.ok("sounds")["sounds"], [])
        d.ok("press PanelAlert.Hide")
        self.assertFalse(d.ok("state panelFavorite")["visible"])
        rest = [0, 1, 2] + list(range(4, 16))
        self.assertEqual(self.stored(), ",".join(map(str, rest)))

        d.ok("press ButtonShowFavoritePressed")
        self.expect_slots(rest)
        d.ok("sounds")
        self.assertEqual(d.ok("press ButtonFavoriteSkinPresssed[15]")["hit"],
                         "ButtonFavoriteSkinPresssed[15]")
        self.assertTrue(d.ok("state panelFavorite")["visible"], "the empty last slot opens nothing")
        self.assertEqual(d.ok("sounds")["sounds"], [])
        d.ok("press ButtonFavoriteSkinPresssed[14]")
        self.assertEqual(d.ok("state characterShow/label")["text"], "# 16")


def write_stored_text(data_dir, text):
    """Stores `text` under favorited_ids the way the program's preference file holds it."""
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    with db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                   " value NOT NULL CHECK (typeof(value) IN ('integer', 'text')))")
        db.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('favorited_ids', ?)", (text,))
    db.close()


class AcrossRuns(unittest.TestCase):
    def session(self, data_dir):
        d = drive.start(data_dir=data_dir)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("frames 2")
        return d

    def test_a_favorite_survives_a_kill_right_after_its_alert(self):
        with tempfile.TemporaryDirectory(prefix="pw-fav-") as data_dir:
            first = self.session(data_dir)
            first.ok("press characters[4]")
            first.ok("press ButtonAddFavoritePressed")
            self.assertTrue(first.ok("state panelAlert")["visible"])
            first.proc.kill()  # SIGKILL: no exit path runs
            first.proc.wait()

            second = self.session(data_dir)
            self.assertEqual(second.ok("prefs")["prefs"].get("favorited_ids"), "4")
            second.ok("press ButtonShowFavoritePressed")
            self.assertEqual(second.ok(f"state {slot(0)}")["sprite"],
                             {"image": "Skins/4", "rect": [8, 48, 8, 8]})
            second.ok("press ButtonFavoriteSkinPresssed[0]")
            self.assertEqual(second.ok("state characterShow/label")["text"], "# 5")

    def test_a_preference_file_locked_at_start_gets_this_runs_favorites_once_it_is_free(self):
        with tempfile.TemporaryDirectory(prefix="pw-fav-lock-") as data_dir:
            write_stored_text(data_dir, "9")
            other = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"), isolation_level=None)
            self.addCleanup(other.close)
            other.execute("BEGIN EXCLUSIVE")  # another program holds the file
            d = self.session(data_dir)
            d.ok("press characters[3]")
            d.ok("press ButtonAddFavoritePressed")
            self.assertEqual(drive.alert(d), (True, "Skin is added!", "Skin is added to favorite."))
            # The other program adds a favorite of its own and lets the file go.
            other.execute("UPDATE prefs SET value = '9,1' WHERE key = 'favorited_ids'")
            other.execute("COMMIT")
            d.ok("press PanelAlert.Hide")  # opens the favorites
            d.ok("press ButtonClosePanelFavoritePressed")
            d.ok("press ButtonHomePressed")
            d.ok("press characters[4]")
            d.ok("press ButtonAddFavoritePressed")
            self.assertEqual(d.ok("prefs")["prefs"]["favorited_ids"], "9,1,3,4")
            d.ok("press PanelAlert.Hide")
            self.assertEqual([d.ok(f"state {slot(i)}")["sprite"]["image"] for i in range(4)],
                             ["Skins/9", "Skins/1", "Skins/3", "Skins/4"], "the merged list shows")
            self.assertEqual(d.finish()[0], 0, d.stderr())
            stored = other.execute("SELECT value FROM prefs WHERE key = 'favorited_ids'")
            self.assertEqual(stored.fetchone(), ("9,1,3,4",))

    def test_a_preference_file_locked_until_exit_names_what_was_lost(self):
        with tempfile.TemporaryDirectory(prefix="pw-fav-lock-") as data_dir:
            write_stored_text(data_dir, "9")
            other = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"), isolation_level=None)
            self.addCleanup(other.close)
            other.execute("BEGIN EXCLUSIVE")
            d = self.session(data_dir)
            d.ok("press characters[3]")
            d.ok("press ButtonAddFavoritePressed")
            self.assertEqual(d.finish()[0], 0, d.stderr())
            self.assertIn('these changes are lost: favorited_ids="3"', d.stderr())
            other.execute("COMMIT")

    def test_any_stored_text_gives_at_most_sixteen_good_slots(self):
        # (stored text, the ids it holds, the first 16 at least); an id without a catalog image
        # has an empty slot.
        cases = {
            "letters and signs": ("abc,+3,-4,5x,#,7, 8,9 ,1e3,0x1f,½,12", [7, 12]),
            "huge numbers": ("99999999999999999999999,2147483648,-2147483649,2147483647,3",
                             [2147483647, 3]),
            "negative ids": ("-1,-0,-2020,6", [6]),
            "past the catalog end": ("2021,2020,5000,0", [2021, 2020, 5000, 0]),
            "100 000 characters": ((",".join(["1", "x" * 40] * 2500))[:100000], [1] * 16),
            "only commas": ("," * 100000, []),
            "17 good ids among bad": (",".join(f"{i},-{i}" for i in range(17)), list(range(17))),
        }
        for what, (text, ids) in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory(prefix="pw-fav-bad-") as data_dir:
                write_stored_text(data_dir, text)
                d = self.session(data_dir)
                d.ok("press ButtonShowFavoritePressed")
                slots = [i if 0 <= i <= 2020 else None for i in ids[:16]]
                for i in range(16):
                    sprite = d.ok(f"state {slot(i)}")["sprite"]
                    skin = slots[i] if i < len(slots) else None
                    self.assertEqual(sprite["image"] if sprite else None,
                                     None if skin is None else f"Skins/{skin}", i)
                for i in range(16):
                    d.ok(f"press ButtonFavoriteSkinPresssed[{i}]")
                    skin = slots[i] if i < len(slots) else None
                    self.assertEqual(d.ok("state panelFavorite")["visible"], skin is None, i)
                    if skin is not None:
                        self.assertEqual(d.ok("state characterShow/label")["text"], f"# {skin + 1}")
                        d.ok("press ButtonShowFavoritePressed")
                self.assertEqual(d.finish()[0], 0, d.stderr())


if __name__ == "__main__":
    drive.main()
