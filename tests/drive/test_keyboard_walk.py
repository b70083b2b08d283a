"""The keyboard alone, no pointer at all: from the welcome screen to the grid, the next page, a
skin opened, added to the favorites and saved to the gallery, and back to the grid, with the
focus where each step's row says; and a shown ad's own buttons are the only ones the focus ring
reaches while it shows.

usage: test_keyboard_walk.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

# Each step: the keys, in order, then where the focus is, then what the player sees then
# (an object and the text it shows, or that it is visible).
WALK = [
    ([], None, ("scene", "Welcome")),
    (["enter"], None, ("scene", "Main")),
    (["shift+tab"], "ButtonNextPressed", ("characters[0]/label", "# 1")),
    (["enter"], "ButtonNextPressed", ("characters[0]/label", "# 7")),
    (["tab"] * 4, "characters[0]", ("panelIndex", True)),
    # The figure's viewer opens; the ring goes on to the first control there.
    (["enter"], "ButtonShowFavoritePressed", ("characterShow/label", "# 7")),
    (["tab"] * 4, "ButtonAddFavoritePressed", ("panelShow", True)),
    # An alert takes the ring, and the favorites panel after it; closing gives it back.
    (["space"], "PanelAlert.Hide", ("panelAlert/line1", "Skin is added!")),
    (["enter"], "ButtonFavoriteSkinPresssed[0]", ("panelFavorite", True)),
    (["shift+tab"], "ButtonClosePanelFavoritePressed", ("panelFavorite", True)),
    (["enter"], "ButtonAddFavoritePressed", ("panelFavorite", False)),
    (["shift+tab"], "ButtonSavePressed", ("panelShow", True)),
    (["enter"], "ButtonSaveGalleryPressed", ("panelSaveAndroid", True)),
    # The save panel closes as the alert opens: once it is OK'd, the ring is back on Save.
    (["enter"], "PanelAlert.Hide", ("panelAlert/line1", "Skin Saved.")),
    (["enter"], "ButtonSavePressed", ("panelSaveAndroid", False)),
    (["tab"] * 5, "ButtonHomePressed", ("panelShow", True)),
    # Back on the grid, the ring is on the figure that opened the viewer.
    (["enter"], "characters[0]", ("characters[0]/label", "# 7")),
]


class KeyboardWalk(drive.DriveTestCase):
    def sees(self, name, expected):
        d = self.drive
        if name == "scene":
            return d.ok("scene")["scene"] == expected
        state = d.ok(f"state {name}")
        return state["visible"] == expected if isinstance(expected, bool) else (
            state["text"] == expected)

    def test_welcome_to_a_saved_favorite_and_back_by_keys_alone(self):
        d = self.drive
        d.ok("frames 1")
        d.ok(f"wait {drive.WELCOME_COUNT_SECONDS}")
        for step, (keys, focus, (name, expected)) in enumerate(WALK):
            for key in keys:
                d.ok(f"key {key}")
            d.ok(f"wait {drive.WELCOME_FADE_SECONDS + 0.5}" if name == "scene" else "frames 2")
            with self.subTest(step=step, keys=keys):
                self.assertEqual(d.ok("focus")["focus"], focus)
                self.assertTrue(self.sees(name, expected), f"{name} shows {expected!r}")
        saved = os.path.join(d.data_dir, "Pictures", "Pebblewick", "Skin6.png")
        self.assertTrue(os.path.isfile(saved), "the gallery holds skin # 7")
        self.assertEqual(d.ok("prefs")["prefs"].get("favorited_ids"), "6")

    def test_a_shown_ad_rings_its_own_buttons_alone(self):
        for ready, card, buttons in (("ad welcome loaded", "houseInterstitial",
                                      ["HouseAdCard.Close"]),
                                     ("ad video ready", "houseVideo", ["HouseVideoCard.Skip"])):
            with self.subTest(card=card):
                self.drive.close()
                self.setUp()
                d = self.drive
                d.ok("frames 1")
                d.ok(ready)
                d.ok(f"wait {drive.WELCOME_COUNT_SECONDS}")
                d.ok("key enter")
                self.assertTrue(d.ok(f"state {card}")["visible"])
                for _ in range(3):
                    d.ok("key tab")
                    self.assertIn(d.ok("focus")["focus"], buttons)
                d.ok("key space")
                d.ok(f"wait {drive.WELCOME_FADE_SECONDS + 0.5}")
                self.assertEqual(d.ok("scene")["scene"], "Main")


if __name__ == "__main__":
    drive.main()
