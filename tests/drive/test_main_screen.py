"""The main screen, end to end: paging the whole catalog, the viewer and its spin, and the sound
setting surviving a restart of the program.

usage: test_main_screen.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402



class Paging(drive.MainScreenTestCase):
    def label(self, figure):
        return self.drive.ok(f"state characters[{figure}]/label")["text"]

    def test_to_the_last_page_and_back(self):
        # The catalog is what the program ships: every skin in the asset folder.
        skin_count = len(os.listdir(os.path.join(self.ASSETS, "Skins")))
        last_page = skin_count // 6  # six figures a page
        self.drive.ok("frames 2")
        self.assertEqual(self.label(0), "# 1")
        for _ in range(last_page):
            self.drive.ok("press ButtonNextPressed")
        self.assertEqual(len(self.drive.ok("sounds")["sounds"]), last_page)
        self.assertEqual(self.label(4), f"# {skin_count}")
        self.assertEqual(self.label(5), "", "past the catalog end the figure is empty")
        self.assertFalse(self.drive.ok("state characters[5]/body")["visible"])
        self.assertIsNone(self.drive.ok("press characters[5]")["hit"], "nothing there to tap")

        self.drive.ok("press ButtonNextPressed")
        self.assertEqual(self.drive.ok("sounds")["sounds"], [], "Next on the last page is silent")
        self.assertEqual(self.label(0), f"# {last_page * 6 + 1}")

        self.drive.ok("press ButtonPreviousPressed")
        self.assertEqual(self.label(5), f"# {last_page * 6}")
        self.assertTrue(self.drive.ok("state characters[5]/body")["visible"])
        self.drive.ok("press ButtonFirstPressed")
        self.assertEqual(self.label(0), "# 1")
        self.assertEqual(self.drive.ok("sounds")["sounds"],
                         [drive.CLICK] * 2)


class Viewer(drive.MainScreenTestCase):
    def test_open_a_figure_spin_it_for_a_second_and_go_home(self):
        self.drive.ok("frames 2")
        self.drive.ok("press ButtonNextPressed")
        self.assertEqual(self.drive.ok("press characters[3]")["hit"], "characters[3]")
        self.assertEqual(self.drive.ok("state characterShow/label")["text"], "# 10")
        self.assertTrue(self.drive.ok("state panelShow")["visible"])
        self.assertFalse(self.drive.ok("state panelIndex")["visible"])
        self.assertAlmostEqual(self.drive.ok("state characterShow/body")["euler"][1], 45, places=3)

        self.drive.ok("down ButtonRotateRightHold")
        self.drive.ok("wait 1")
        self.drive.ok("up ButtonRotateRightHold")
        yaw = self.drive.ok("state characterShow/body")["euler"][1]
        # 147° in the second, plus the frame in which the button went down and the frame that
        # single-precision time may need to reach a full second.
        self.assertGreaterEqual(yaw - 45, 147)
        self.assertLessEqual(yaw - 45, 147 + 2 * 147 / 60 + 1e-3)
        self.drive.ok("frames 30")
        self.assertEqual(self.drive.ok("state characterShow/body")["euler"][1], yaw, "released")

        self.drive.ok("press ButtonHomePressed")
        self.assertTrue(self.drive.ok("state panelIndex")["visible"])
        self.assertFalse(self.drive.ok("state characterShow")["visible"])
        self.assertEqual(self.drive.ok("state characters[0]/label")["text"], "# 7",
                         "home keeps the page")


class SoundSetting(unittest.TestCase):
    def session(self, data_dir):
        d = drive.start(data_dir=data_dir)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("frames 2")
        return d

    def test_the_setting_persists_across_a_restart(self):
        with tempfile.TemporaryDirectory(prefix="pw-sound-") as data_dir:
            first = self.session(data_dir)
            self.assertEqual(first.ok("state currentSoundText")["text"], "Sound : On")
            first.ok("press ButtonSoundClicked")
            self.assertEqual(first.ok("state currentSoundText")["text"], "Sound : Off")
            self.assertEqual(first.ok("prefs")["prefs"], {"play_count": 1, "sound_is_on": -1})
            self.assertEqual(first.ok("sounds")["sounds"], [], "the sound button plays no click")
            self.assertEqual(first.finish()[0], 0)

            second = self.session(data_dir)
            self.assertEqual(second.ok("state currentSoundText")["text"], "Sound : Off")
            second.ok("press ButtonNextPressed")
            self.assertEqual(second.ok("sounds")["sounds"], [], "off means silent")
            second.ok("press ButtonSoundClicked")
            second.ok("press ButtonNextPressed")
            self.assertEqual(second.ok("prefs")["prefs"], {"play_count": 2, "sound_is_on": 1})
            self.assertEqual(second.ok("sounds")["sounds"], [drive.CLICK])


if __name__ == "__main__":
    drive.main()
