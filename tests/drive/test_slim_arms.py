"""Slim arms on the figure: a skin with any pixel of the slim layout's unused columns not opaque
shows the 3-pixel arm set, in the grid (from an asset folder whose first skins are fixtures),
in the viewer (`open FILE`) and from below; a classic skin keeps the 4-pixel arms.

usage: test_slim_arms.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

GREY = (150, 150, 150, 255)
RED = (220, 30, 30, 255)
GREEN = (30, 200, 30, 255)
CLEAR = (0, 0, 0, 0)
# Top-left origin: what a 3-pixel arm leaves unused in the first layer of each arm.
UNUSED_BY_SLIM_ARMS = ((50, 16, 2, 4), (54, 20, 2, 12), (42, 48, 2, 4), (46, 52, 2, 12))
ARM_PARTS = ("leftArm", "rightArm", "leftArm2", "rightArm2")


def skin_png(arms, slim, pixel=None):
    """A 64 × 64 skin: grey head, body and legs, both arms in `arms`, no second layer; `pixel`
    ((x, y), colour) paints one pixel last."""
    px = [[CLEAR] * 64 for _ in range(64)]

    def fill(x, y, w, h, colour):
        for row in range(y, y + h):
            px[row][x:x + w] = [colour] * w
    fill(0, 0, 32, 16, GREY)
    fill(0, 16, 40, 16, GREY)
    fill(16, 48, 16, 16, GREY)
    fill(40, 16, 16, 16, arms)
    fill(32, 48, 16, 16, arms)
    for rect in UNUSED_BY_SLIM_ARMS if slim else ():
        fill(*rect, CLEAR)
    if pixel:
        fill(*pixel[0], 1, 1, pixel[1])

    rows = b"".join(b"\0" + b"".join(bytes(c) for c in row) for row in px)
    return drive.png(64, 64, rows)


def dark(path):
    """Near-black pixels: what the transparent columns of a slim skin look like on a 4-pixel
    arm, whose first layer is drawn opaque. Nothing else on these screens is that dark."""
    _, _, rows = drive.read_png(path)
    return sum(1 for row in rows for p in row if max(p[:3]) < 25)


def count(path, colour):
    """Pixels of the screenshot whose hue is `colour`'s, however the light darkens them."""
    _, _, rows = drive.read_png(path)
    strong = max(range(3), key=lambda i: colour[i])

    def near(p):
        return p[strong] > 60 and all(p[i] * 2 < p[strong] for i in range(3) if i != strong)
    return sum(1 for row in rows for p in row if near(p))


class SlimArms(drive.MainScreenTestCase):
    def write(self, name, data):
        path = os.path.join(self.drive.data_dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def arms_shown(self, figure):
        d = self.drive
        classic = [d.ok(f"state {figure}/body/{p}")["visible"] for p in ARM_PARTS]
        slim = [d.ok(f"state {figure}/body/{p.replace('Arm', 'ArmSlim')}")["visible"]
                for p in ARM_PARTS]
        self.assertEqual(classic, [not slim[0]] * 4, "one whole set at a time")
        self.assertEqual(slim, [slim[0]] * 4)
        return "slim" if slim[0] else "classic"

    def shot(self, name):
        path = os.path.join(self.drive.data_dir, name + ".png")
        self.drive.ok(f"screenshot {path}")
        self.assertEqual(dark(path), 0, name)
        return path

    def test_the_viewer_shows_slim_arms_narrower_from_the_front_and_from_below(self):
        d = self.drive
        red = {}
        for kind in ("classic", "slim", "classic again"):
            d.ok(f"open {self.write(kind + '.png', skin_png(RED, kind == 'slim'))}")
            d.ok("frames 30")
            self.assertEqual(self.arms_shown("characterShow"), kind.split()[0])
            red[kind] = count(self.shot(kind), RED)
        self.assertGreater(red["classic"], 500)
        self.assertEqual(red["classic again"], red["classic"], "back to the classic arms")
        # From the front at 45°, a 3-wide arm shows its front a quarter narrower, its side as wide.
        self.assertTrue(0.6 < red["slim"] / red["classic"] < 0.93, red)

        # Pulled upwards, the figure tips its soles and the arms' bottoms towards the camera.
        d.ok("drag 360 400 360 200 10")
        d.ok("frames 2")
        below_classic = count(self.shot("classic from below"), RED)
        d.ok(f"open {self.write('slim2.png', skin_png(RED, True))}")
        d.ok("frames 30")
        d.ok("drag 360 400 360 200 10")
        d.ok("frames 2")
        below_slim = count(self.shot("slim from below"), RED)
        self.assertGreater(below_classic, 300)
        self.assertTrue(0.6 < below_slim / below_classic < 0.93, (below_slim, below_classic))

    def test_one_clear_pixel_in_an_unused_column_makes_the_arms_slim(self):
        d = self.drive
        faint = RED[:3] + (1,)
        for name, png, shown in (
                ("classic", skin_png(RED, False), "classic"),
                ("one clear pixel", skin_png(RED, False, ((47, 60), CLEAR)), "slim"),
                ("black sleeves", skin_png((0, 0, 0, 255), False), "classic"),
                ("one faint pixel", skin_png(RED, False, ((55, 31), faint)), "slim")):
            d.ok(f"open {self.write(name + '.png', png)}")
            d.ok("frames 2")
            self.assertEqual(self.arms_shown("characterShow"), shown, name)


class SlimInTheGrid(unittest.TestCase):
    """The first page's skins replaced by fixtures: 0 slim with red arms, 1 classic with green
    ones, the rest classic and grey all over."""

    def setUp(self):
        self.assets = tempfile.TemporaryDirectory(prefix="pw-slim-assets-")
        self.addCleanup(self.assets.cleanup)
        root = self.assets.name
        assets = drive.DriveTestCase.ASSETS
        for entry in os.listdir(assets):
            if entry != "Skins":
                os.symlink(os.path.join(assets, entry), os.path.join(root, entry))
        os.mkdir(os.path.join(root, "Skins"))
        source = os.path.join(assets, "Skins")
        for name in os.listdir(source):
            os.symlink(os.path.join(source, name), os.path.join(root, "Skins", name))
        fixtures = [skin_png(RED, True), skin_png(GREEN, False)] + [skin_png(GREY, False)] * 4
        for i, data in enumerate(fixtures):
            name = f"{i}.png"
            os.remove(os.path.join(root, "Skins", name))
            with open(os.path.join(root, "Skins", name), "wb") as f:
                f.write(data)
        self.drive = drive.start(assets=root)
        self.addCleanup(self.drive.close)
        self.drive.open_main()

    def test_a_slim_catalog_skin_has_narrower_arms_than_its_classic_neighbour(self):
        d = self.drive
        d.ok("frames 30")
        path = os.path.join(d.data_dir, "grid.png")
        d.ok(f"screenshot {path}")
        self.assertEqual(dark(path), 0)
        self.assertTrue(d.ok("state characters[0]/body/rightArmSlim")["visible"])
        self.assertFalse(d.ok("state characters[0]/body/rightArm")["visible"])
        self.assertTrue(d.ok("state characters[1]/body/rightArm")["visible"])
        self.assertFalse(d.ok("state characters[1]/body/rightArmSlim")["visible"])
        slim, classic = count(path, RED), count(path, GREEN)
        self.assertGreater(classic, 100)
        self.assertTrue(0.6 < slim / classic < 0.93, (slim, classic))


if __name__ == "__main__":
    drive.main()
