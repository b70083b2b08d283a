"""Keys, the wheel and dragging on the main screen, end to end: paging the grid by key and by
wheel under the buttons' rules, the skin-number entry, the viewer turned and tilted by hand and
zoomed, and Ctrl+Q.

usage: test_keys.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402



def differing(a, b):
    """The share of pixels that differ between two read_png results of one size."""
    rows_a, rows_b = a[2], b[2]
    changed = sum(pa != pb for ra, rb in zip(rows_a, rows_b) for pa, pb in zip(ra, rb))
    return changed / (a[0] * a[1])


class GridKeys(drive.MainScreenTestCase):
    def label(self, figure):
        return self.drive.ok(f"state characters[{figure}]/label")["text"]

    def indicator(self):
        return self.drive.ok("state pageIndicator")["text"]

    def test_keys_and_wheel_page_as_the_buttons_do(self):
        self.drive.ok("frames 2")
        self.assertEqual(self.indicator(), "1 / 337", "2021 skins, six a page")
        self.drive.ok("key left")
        self.drive.ok("wheel 1")
        self.assertEqual(self.drive.ok("sounds")["sounds"], [], "no page before the first")
        steps = [("right", "# 7"), ("pagedown", "# 13"), ("pageup", "# 7"), ("left", "# 1")]
        for key, first in steps:
            self.drive.ok(f"key {key}")
            self.assertEqual(self.label(0), first, key)
        self.drive.ok("wheel -1")
        self.drive.ok("wheel -2 360 300")
        self.assertEqual(self.label(0), "# 13", "one page a wheel event, towards the user: on")
        self.assertEqual(self.indicator(), "3 / 337")
        self.drive.ok("wheel 1")
        self.assertEqual(self.label(0), "# 7")
        self.drive.ok("key home")
        self.assertEqual(self.label(0), "# 1")
        self.assertEqual(self.drive.ok("sounds")["sounds"], [drive.CLICK] * 8)

    def test_a_panel_over_the_grid_takes_the_keys(self):
        self.drive.ok("press ButtonMorePressed")
        self.drive.ok("sounds")
        for key in ("right", "pagedown", "4"):
            self.drive.ok(f"key {key}")
        self.drive.ok("wheel -1")
        self.assertEqual(self.label(0), "# 1")
        self.assertFalse(self.drive.ok("state jumpEntry")["visible"])
        self.assertEqual(self.drive.ok("sounds")["sounds"], [])

    def test_typing_a_skin_number_opens_its_page(self):
        self.assertFalse(self.drive.ok("state jumpEntry")["visible"])
        for key in ("4", "3", "backspace", "2"):
            self.drive.ok(f"key {key}")
        self.assertTrue(self.drive.ok("state jumpEntry")["visible"])
        self.assertEqual(self.drive.ok("state jumpEntry/text")["text"], "Skin # 42")
        self.drive.ok("key right")  # the entry's alone: no paging
        self.assertEqual(self.label(0), "# 1")
        self.drive.ok("key enter")
        self.assertFalse(self.drive.ok("state jumpEntry")["visible"])
        self.assertEqual(self.label(5), "# 42")
        self.assertEqual(self.indicator(), "7 / 337")
        for key in ("2", "0", "2", "1", "enter"):
            self.drive.ok(f"key {key}")
        self.assertEqual(self.label(4), "# 2021", "the last skin")
        self.assertEqual(self.indicator(), "337 / 337")

    def test_numbers_outside_the_catalog_say_so_and_enter_keeps_them(self):
        no_skin = "No skin has this number: 1 to 2021"
        at_most = "At most 4 digits: 1 to 2021"
        cases = [  # digits typed, then what the entry shows and its hint
            ("0", "Skin # 0", no_skin),
            ("3000", "Skin # 3000", no_skin),
            ("2022", "Skin # 2022", no_skin),
            ("0999", "Skin # 0999", ""),  # the number 999, which exists
            ("09999999", "Skin # 0999", at_most),
            ("99999", "Skin # 9999", at_most),
        ]
        for digits, text, hint in cases:
            with self.subTest(digits=digits):
                for digit in digits:
                    self.drive.ok(f"key {digit}")
                self.assertEqual(self.drive.ok("state jumpEntry/text")["text"], text)
                self.assertEqual(self.drive.ok("state jumpEntry/hint")["text"], hint)
                if hint == no_skin:
                    self.drive.ok("key enter")
                    self.assertTrue(self.drive.ok("state jumpEntry")["visible"],
                                    "kept for a correction")
                    self.assertEqual(self.label(0), "# 1", "no page opened")
                self.drive.ok("key escape")
                self.assertFalse(self.drive.ok("state jumpEntry")["visible"])
        self.assertFalse(self.drive.ok("state panelExit")["visible"],
                         "the Escape that closes the entry is not the back key")

    def test_a_correction_takes_the_hint_away_and_backspace_closes_the_entry(self):
        for key in ("3", "0", "0", "0", "backspace"):
            self.drive.ok(f"key {key}")
        self.assertEqual(self.drive.ok("state jumpEntry/hint")["text"], "")
        for key in ("0", "0", "backspace"):  # the refused fifth digit, then a correction
            self.drive.ok(f"key {key}")
        self.assertEqual(self.drive.ok("state jumpEntry/text")["text"], "Skin # 300")
        self.assertEqual(self.drive.ok("state jumpEntry/hint")["text"], "")
        for _ in range(3):
            self.drive.ok("key backspace")  # the last digit gone closes the entry
        self.assertFalse(self.drive.ok("state jumpEntry")["visible"])
        self.drive.ok("key escape")
        self.assertTrue(self.drive.ok("state panelExit")["visible"])


class ViewerByHand(drive.MainScreenTestCase):
    def body(self):
        return self.drive.ok("state characterShow/body")["euler"]

    def assertAngles(self, actual, expected, message=None):
        for a, e in zip(actual, expected):
            difference = (a - e + 180) % 360 - 180
            self.assertAlmostEqual(difference, 0, delta=0.05, msg=f"{actual} {message}")

    def open_viewer(self):
        self.drive.ok("wait 1")  # the screen's fade-in over, so pictures compare
        self.drive.ok("press characters[0]")
        self.assertTrue(self.drive.ok("state panelShow")["visible"])

    def test_arrow_keys_turn_as_the_rotate_buttons(self):
        self.open_viewer()
        self.drive.ok("key right")
        self.assertAngles(self.body(), [0, 45 + 147 / 60, 0])
        self.drive.ok("key left")
        self.drive.ok("key left")
        self.assertAngles(self.body(), [0, 45 - 147 / 60, 0])

    def test_drag_turns_and_tilts_within_limits_and_home_resets(self):
        self.open_viewer()
        self.drive.ok("drag 260 600 460 600")
        self.assertAngles(self.body(), [0, 145, 0], "200 units at half a degree each")
        turned = self.body()
        shot = os.path.join(self.drive.data_dir, "turned.png")
        self.drive.ok(f"screenshot {shot}")
        self.drive.ok("drag 360 400 360 500 5")
        tilted = self.body()
        self.assertNotAlmostEqual(tilted[0], 0, delta=1, msg="a vertical drag tilts")
        self.drive.ok("drag 360 300 360 1000")
        far = self.body()
        self.drive.ok("drag 360 300 360 1100 4")
        self.assertAngles(self.body(), far, "the tilt stops at its limit")
        self.drive.ok("wheel 3")
        self.drive.ok("key home")
        self.assertAngles(self.body(), turned, "Home takes back the tilt and keeps the turn")
        again = os.path.join(self.drive.data_dir, "again.png")
        self.drive.ok(f"screenshot {again}")
        # The same picture but for rounding at a few edges of the turned-back figure.
        self.assertLess(differing(drive.read_png(shot), drive.read_png(again)), 0.002,
                        "Home takes back the zoom too")

    def test_wheel_zooms_the_viewer_within_limits(self):
        self.open_viewer()
        shots = {}
        for name, steps in (("start", 0), ("in", 3), ("far_in", 40), ("farther_in", 5)):
            if steps:
                self.drive.ok(f"wheel {steps}")
            shots[name] = os.path.join(self.drive.data_dir, f"{name}.png")
            self.drive.ok(f"screenshot {shots[name]}")
        png = {name: drive.read_png(path) for name, path in shots.items()}
        self.assertGreater(differing(png["start"], png["in"]), 0.05)
        self.assertGreater(differing(png["in"], png["far_in"]), 0.05)
        self.assertEqual(differing(png["far_in"], png["farther_in"]), 0,
                         "the zoom stops at its limit")

    def test_backspace_goes_back_to_the_grid(self):
        self.open_viewer()
        self.drive.ok("key backspace")
        self.assertTrue(self.drive.ok("state panelIndex")["visible"])
        self.assertFalse(self.drive.ok("state characterShow")["visible"])

    def test_a_drag_from_a_button_is_the_buttons(self):
        self.open_viewer()
        answer = self.drive.ok("drag 360 1200 700 700")  # from Home, let go away from it
        self.assertEqual(answer["hit"], "ButtonHomePressed")
        self.assertAngles(self.body(), [0, 45, 0])
        self.assertTrue(self.drive.ok("state panelShow")["visible"])


class Quit(drive.MainScreenTestCase):
    def test_ctrl_q_ends_the_program(self):
        self.drive.ok("key ctrl+q")
        code, rest = self.drive.finish(send_quit=False)
        self.assertEqual(code, 0)
        self.assertEqual(rest, [])


if __name__ == "__main__":
    drive.main()
