"""Menus, the rate prompt and the way out, end to end: the prompt over real restarts of the
program on one data folder (and over stored values of the wrong type or size), the back key by
each state of the ads, the exit button ending the process, and the guideline slideshow's frames.

usage: test_menus.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

INT_MAX = 2**31 - 1
STORE_PAGE = "https://play.google.com/store/apps/details?id=app.pebblewick"


class Restarts(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="pw-menus-")
        self.addCleanup(folder.cleanup)
        self.data_dir = folder.name

    def start(self):
        """One run of the program up to its main screen; the caller ends it."""
        d = drive.start(data_dir=self.data_dir)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("frames 2")
        return d

    def prompted(self, d):
        return d.ok("state panelRate")["visible"]

    def stop(self, d):
        self.assertEqual(d.finish()[0], 0)

    def store(self, **values):
        """Values as an earlier run (or anything else) left them in the preference file."""
        with sqlite3.connect(os.path.join(self.data_dir, "prefs.sqlite3")) as db:
            db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                       " value NOT NULL CHECK (typeof(value) IN ('integer', 'text')))")
            for key, value in values.items():
                db.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", (key, value))
        db.close()

    def test_every_third_start_prompts_until_rate_us_and_the_count_goes_on(self):
        prompted = []
        for start in range(1, 13):
            d = self.start()
            if self.prompted(d):
                prompted.append(start)
                if start < 9:
                    d.ok("press ButtonClosePanelRatePressed")  # stores nothing
                else:
                    self.assertEqual(d.ok("press panelRate/ButtonRateUsClicked")["hit"],
                                     "ButtonRateUsClicked")
                    self.assertFalse(self.prompted(d))
                    self.assertEqual(d.ok("opened")["urls"], [STORE_PAGE])
            self.assertEqual(d.ok("prefs")["prefs"]["play_count"], start)
            self.stop(d)
        self.assertEqual(prompted, [3, 6, 9])

    def test_rate_us_on_the_more_panel_also_ends_the_prompts(self):
        self.store(play_count=1)
        d = self.start()
        self.assertFalse(self.prompted(d))
        d.ok("press ButtonMorePressed")
        d.ok("press panelMore/ButtonRateUsClicked")
        self.assertFalse(d.ok("state panelMore")["visible"])
        self.assertEqual(d.ok("prefs")["prefs"]["already_reviewed"], 1)
        self.stop(d)
        d = self.start()
        self.assertFalse(self.prompted(d), "the third start, rated already")
        self.stop(d)

    def test_stored_values_of_any_type_or_size(self):
        # (play_count, already_reviewed) as stored, and whether the next start prompts.
        cases = [("two", None, False), (2**40, None, False), (-1, None, True),
                 (2, "1", True), (2, 2, True), (2, INT_MAX, True), (INT_MAX - 2, None, True),
                 (INT_MAX, None, False)]
        for play_count, reviewed, prompt in cases:
            with self.subTest(play_count=play_count, already_reviewed=reviewed):
                values = {"play_count": play_count}
                if reviewed is not None:
                    values["already_reviewed"] = reviewed
                self.store(**values)
                d = self.start()
                self.assertEqual(self.prompted(d), prompt)
                stored = d.ok("prefs")["prefs"]["play_count"]
                self.assertIsInstance(stored, int)
                self.stop(d)
        d = self.start()
        self.assertEqual(d.ok("prefs")["prefs"]["play_count"], INT_MAX,
                         "the count stays at the limit instead of wrapping")
        self.assertFalse(self.prompted(d), "and the limit brings no prompt on every start")
        self.stop(d)


class BackKey(drive.MainScreenTestCase):
    def visible(self, name):
        return self.drive.ok(f"state {name}")["visible"]

    def test_a_loaded_exit_interstitial_comes_first_and_its_close_opens_the_panel(self):
        self.drive.ok("ad exit loaded")
        self.drive.ok("ad video ready")
        self.drive.ok("key escape")
        self.assertTrue(self.visible("houseInterstitial"))
        self.assertFalse(self.visible("panelExit"))
        self.drive.ok("ad exit close")
        self.assertTrue(self.visible("panelExit"))
        self.assertEqual(self.drive.ok("sounds")["sounds"], [])

    def test_without_an_interstitial_a_ready_video_plays_then_the_panel_opens(self):
        self.drive.ok("ad exit failed")
        self.drive.ok("ad video ready")
        self.drive.ok("key escape")
        self.assertTrue(self.visible("houseVideo"))
        self.drive.ok("ad video skip")
        self.assertTrue(self.visible("panelExit"))

    def test_with_no_ad_the_panel_opens_at_once_and_stay_closes_it(self):
        self.drive.ok("key escape")
        self.assertTrue(self.visible("panelExit"))
        self.drive.ok("key escape")
        self.assertTrue(self.visible("panelExit"))
        self.drive.ok("press ButtonClosePanelExitPressed")
        self.assertFalse(self.visible("panelExit"))

    def test_escape_over_an_alert_opens_the_exit_prompt_in_front_of_it(self):
        d = self.drive
        d.ok("press characters[0]")
        d.ok("press ButtonAddFavoritePressed")
        self.assertTrue(self.visible("panelAlert"))
        d.ok("key escape")
        self.assertTrue(self.visible("panelExit"))
        self.assertEqual(d.ok("press ButtonClosePanelExitPressed")["hit"],
                         "ButtonClosePanelExitPressed", "the prompt is in front, not under it")
        self.assertFalse(self.visible("panelExit"))
        self.assertTrue(self.visible("panelAlert"), "the alert waits for its OK as before")

    def test_exit_ends_the_process_with_status_0_and_keeps_the_count(self):
        self.drive.ok("key escape")
        self.assertEqual(self.drive.ok("press ButtonExitPressed")["hit"], "ButtonExitPressed")
        # Nothing more is sent and stdin stays open: the program ends on its own.
        self.assertIsNone(self.drive.next_line())
        self.assertEqual(self.drive.proc.wait(timeout=drive.ANSWER_TIMEOUT), 0)
        with sqlite3.connect(os.path.join(self.drive.data_dir, "prefs.sqlite3")) as db:
            row = db.execute("SELECT value FROM prefs WHERE key = 'play_count'").fetchone()
        db.close()
        self.assertEqual(row, (1,))


class Slideshow(drive.MainScreenTestCase):
    def slide(self):
        picture = self.drive.ok("state imageGuideline")["sprite"]
        return picture["image"], self.drive.ok("state textGuideline")["text"]

    def test_each_slide_changes_at_the_frame_two_seconds_after_the_last(self):
        for button in ("ButtonMorePressed", "ButtonAboutPressed", "PanelGuidelineIOS.Show"):
            self.drive.ok(f"press {button}")
        captions = {}
        # Quarter-second frames from the one in which Show ran: eight make two seconds.
        for expected in ("Guideline/1", "Guideline/2", "Guideline/0", "Guideline/1"):
            before = self.slide()
            self.drive.ok("frames 7 0.25")
            self.assertEqual(self.slide(), before, "not yet")
            self.drive.ok("frames 1 0.25")
            image, caption = self.slide()
            self.assertEqual(image, expected)
            captions.setdefault(image, caption)
        self.assertEqual(len(set(captions.values())), 3, "each slide has a caption of its own")


if __name__ == "__main__":
    drive.main()
