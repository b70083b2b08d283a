"""The key table, end to end: every key the program's own table (the drive command `keys`)
lists, on the welcome screen, the grid, the viewer and an alert, does there what the table says,
and a key the table gives nothing to do there changes nothing. The README shows the table as
--help prints it.

usage: test_key_table.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

PLACES = ("welcome", "grid", "viewer", "alert", "ring")
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")

# What is looked at to see that a key changed nothing, per place.
WATCHED = {
    "welcome": ("fader", "tapToContinueText"),
    "grid": ("characters[0]/label", "jumpEntry", "panelExit", "panelKeys", "panelShow"),
    "viewer": ("characterShow/body", "panelShow", "panelExit", "panelKeys", "jumpEntry"),
    "alert": ("panelAlert", "panelExit", "panelKeys", "panelFavorite", "jumpEntry"),
}


def yaw(d):
    return d.ok("state characterShow/body")["euler"][1]


def pitch(d):
    return d.ok("state characterShow/body")["euler"][0]


def turned(before, after):
    """The signed change of an angle in [0, 360), the short way round."""
    return (after - before + 180) % 360 - 180


class KeyTable(drive.DriveTestCase):
    def arrive(self, place):
        """A fresh session on `place`, as a player gets there."""
        self.drive.close()
        self.setUp()
        d = self.drive
        if place == "welcome":
            d.ok("frames 1")
            d.ok(f"wait {drive.WELCOME_COUNT_SECONDS}")
            return
        d.open_main()
        d.ok("wait 1")
        if place == "ring":
            self.key("tab")
            self.assertIsNotNone(d.ok("focus")["focus"])
        if place in ("viewer", "alert"):
            d.ok("press characters[0]")
        if place == "alert":
            d.ok("press ButtonAddFavoritePressed")
            self.assertTrue(self.visible("panelAlert"))

    def visible(self, name):
        return self.drive.ok(f"state {name}")["visible"]

    def watched(self, place):
        return {name: self.drive.ok(f"state {name}") for name in WATCHED[place]}

    def key(self, name):
        self.drive.ok(f"key {name}")

    # One check for each thing a key can do somewhere; each presses the key itself, after what
    # the effect needs first, and asserts what the player then sees.
    def go_on(self, k):
        self.key(k)
        self.assertGreater(self.drive.ok("state fader")["alpha"], 0, "the fade began")
        self.drive.ok("wait 0.5")
        self.assertEqual(self.drive.ok("scene")["scene"], "Main")

    def quit(self, k):
        self.key(k)
        code, rest = self.drive.finish(send_quit=False)
        self.assertEqual((code, rest), (0, []))

    def open_typed_number(self, k):
        for digit in "13":
            self.key(digit)
        self.key(k)
        self.assertFalse(self.visible("jumpEntry"))
        self.assertEqual(self.drive.ok("state characters[0]/label")["text"], "# 13")

    def close_number_else_exit_prompt(self, k):
        self.key("4")
        self.key(k)
        self.assertFalse(self.visible("jumpEntry"))
        self.assertFalse(self.visible("panelExit"), "the first press only closes the number")
        self.key(k)
        self.assertTrue(self.visible("panelExit"))

    def page(self, k, before, after, steps=()):
        for step in steps:
            self.key(step)
        self.assertEqual(self.drive.ok("state characters[0]/label")["text"], before)
        self.key(k)
        self.assertEqual(self.drive.ok("state characters[0]/label")["text"], after)

    def delete_digit(self, k):
        for digit in "12":
            self.key(digit)
        self.key(k)
        self.assertEqual(self.drive.ok("state jumpEntry/text")["text"], "Skin # 1")

    def type_number(self, k):
        self.key(k)
        self.assertTrue(self.visible("jumpEntry"))
        self.assertEqual(self.drive.ok("state jumpEntry/text")["text"], f"Skin # {k}")

    def key_list(self, k):
        self.key(k)
        self.assertTrue(self.visible("panelKeys"))

    def exit_prompt(self, k):
        self.key(k)
        self.assertTrue(self.visible("panelExit"))

    def exit_prompt_in_front(self, k):
        self.key(k)
        self.assertEqual(self.drive.ok("press ButtonClosePanelExitPressed")["hit"],
                         "ButtonClosePanelExitPressed")
        self.assertTrue(self.visible("panelAlert"))

    def turn(self, k, sign):
        before = yaw(self.drive)
        self.key(k)
        self.assertGreater(sign * turned(before, yaw(self.drive)), 0)

    def tilt(self, k, sign):
        before = pitch(self.drive)
        self.key(k)
        self.assertGreater(sign * turned(before, pitch(self.drive)), 0)

    def take_back_view(self, k):
        self.key("up")
        self.drive.ok("wheel 1")
        self.key(k)
        self.assertAlmostEqual(turned(0, pitch(self.drive)), 0, places=3)

    def back_to_grid(self, k):
        self.key(k)
        self.assertFalse(self.visible("panelShow"))
        self.assertTrue(self.visible("panelIndex"))

    def ok_alert(self, k):
        self.key(k)
        self.assertFalse(self.visible("panelAlert"))
        self.assertTrue(self.visible("panelFavorite"), "the alert's follow-up came")

    def ring_on(self, name):
        """Tab until the focus ring is on `name`, as a player looking for it does."""
        for _ in range(40):
            if self.drive.ok("focus")["focus"] == name:
                return
            self.key("tab")
        self.fail(f"Tab never reached {name}")

    def move_ring(self, k, order):
        """`order`: the ringed control before the key and after it."""
        self.assertEqual(self.drive.ok("focus")["focus"], order[0])
        self.key(k)
        self.assertEqual(self.drive.ok("focus")["focus"], order[1])

    def press_ringed(self, k):
        self.ring_on("ButtonNextPressed")
        self.page(k, "# 1", "# 7")
        self.assertEqual(self.drive.ok("focus")["focus"], "ButtonNextPressed")

    def check(self, place, does):
        return {
            ("welcome", "go on"): self.go_on,
            ("welcome", "quit"): self.quit,
            ("grid", "quit"): self.quit,
            ("viewer", "quit"): self.quit,
            ("alert", "quit"): self.quit,
            ("grid", "open the typed skin number's page"): self.open_typed_number,
            ("grid", "close the number, else the exit prompt"):
                self.close_number_else_exit_prompt,
            ("grid", "previous page"): lambda k: self.page(k, "# 7", "# 1", ["right"]),
            ("grid", "next page"): lambda k: self.page(k, "# 1", "# 7"),
            ("grid", "first page"): lambda k: self.page(k, "# 13", "# 1", ["right", "right"]),
            ("grid", "delete a typed digit"): self.delete_digit,
            ("grid", "type a skin number"): self.type_number,
            ("grid", "this list of keys"): self.key_list,
            ("viewer", "this list of keys"): self.key_list,
            ("viewer", "the exit prompt"): self.exit_prompt,
            ("viewer", "turn left while held"): lambda k: self.turn(k, -1),
            ("viewer", "turn right while held"): lambda k: self.turn(k, 1),
            ("viewer", "tilt up"): lambda k: self.tilt(k, -1),
            ("viewer", "tilt down"): lambda k: self.tilt(k, 1),
            ("viewer", "take back tilt and zoom"): self.take_back_view,
            ("viewer", "back to the grid"): self.back_to_grid,
            ("alert", "OK"): self.ok_alert,
            ("ring", "quit"): self.quit,
            ("ring", "ring the next control"): lambda k: self.move_ring(
                k, ["ButtonShowFavoritePressed", "ButtonMorePressed"]),
            ("ring", "ring the previous control"): lambda k: self.move_ring(
                k, ["ButtonShowFavoritePressed", "ButtonNextPressed"]),
            ("ring", "press the ringed control"): self.press_ringed,
            ("alert", "the exit prompt, in front"): self.exit_prompt_in_front,
        }.get((place, does))

    def test_every_key_does_what_the_table_says_where_it_says(self):
        table = self.drive.ok("keys")["keys"]
        self.assertIn("Esc", [row["label"] for row in table])
        for row in table:
            for name in [k["drive"] for k in row["keys"]]:
                for place in PLACES:
                    does = row["does"].get(place)
                    with self.subTest(key=name, place=place, does=does):
                        self.arrive(place)
                        if does is None and place == "ring":
                            continue  # the key does what it does on the screen under the ring
                        if does is None:
                            before = self.watched(place)
                            self.key(name)
                            self.drive.ok("frames 2")
                            self.assertEqual(self.watched(place), before, "nothing changed")
                            continue
                        check = self.check(place, does)
                        self.assertIsNotNone(check, f"no check for {does!r} on the {place}")
                        check(name)

    def test_the_readme_shows_the_keys_as_help_gives_them(self):
        help_text = subprocess.run([self.PROGRAM, "--help"], capture_output=True, text=True,
                                   timeout=drive.ANSWER_TIMEOUT).stdout
        keys = help_text.split("keys in the window:\n", 1)[1]
        with open(README, encoding="utf-8") as f:
            readme = f.read()
        self.assertIn("```text\n" + keys + "```", readme)


if __name__ == "__main__":
    drive.main()
