"""The grid's bottom bar at the window sizes a player meets, from the smallest window to a
1366 × 768 screen: every label stays inside its button with room on both sides, and the longest,
"⇄ Shuffle", keeps about the same room at every size (text is baked in whole pixels, so a size
that rounds its letters up must not eat its margin).

usage: test_button_labels.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

# The canvas sizes of a 270 × 480 window (the smallest), the first window on a 1366 × 768
# screen, that screen's full height, and the default window.
SIZES = ("270x480", "366x652", "432x768", "450x800")
BUTTONS = ("« First", "◀ Prev", "⇄ Shuffle", "Next ▶")
BAR_TOP, BUTTON_TOP, BUTTON_W, BUTTON_H, GAP = 1130, 28, 156, 94, 18
CORNER = 25  # rows this near a button's top or bottom meet its rounded corners
SMALLEST_ROOM = 0.06  # of the button's width, on either side


def dark(pixel):
    """The labels' ink, against the buttons' yellow (whose blue channel alone is low)."""
    return max(pixel[:3]) < 90


def label_room(rows, scale, index):
    """(left, right): the room between a button's edges and its label's ink, as shares of the
    button's width, measured on the rows clear of the rounded corners."""
    x0 = round((GAP + index * (BUTTON_W + GAP)) * scale)
    x1 = round((GAP + index * (BUTTON_W + GAP) + BUTTON_W) * scale)
    y0 = round((BAR_TOP + BUTTON_TOP + CORNER) * scale)
    y1 = round((BAR_TOP + BUTTON_TOP + BUTTON_H - CORNER) * scale)
    # The edge columns blend the button into the bar behind it.
    inked = [x for x in range(x0 + 1, x1 - 1) if any(dark(rows[y][x]) for y in range(y0, y1))]
    if not inked:
        return None
    return (inked[0] - x0) / (x1 - x0), (x1 - 1 - inked[-1]) / (x1 - x0)


class BottomBarLabels(unittest.TestCase):
    def room_at(self, size):
        session = drive.start("--size", size)
        self.addCleanup(session.close)
        session.open_main()
        session.ok("frames 30")  # past the screen's opening fade
        shot = os.path.join(session.data_dir, "grid.png")
        session.ok(f"screenshot {shot}")
        width, _, rows = drive.read_png(shot)
        return [label_room(rows, width / 720, i) for i in range(len(BUTTONS))]

    def test_every_label_keeps_room_on_both_sides_and_shuffle_the_same_at_every_size(self):
        shuffle = []
        for size in SIZES:
            for name, room in zip(BUTTONS, self.room_at(size)):
                self.assertIsNotNone(room, f"{name} shows no label at {size}")
                self.assertGreaterEqual(min(room), SMALLEST_ROOM, f"{name} at {size}: {room}")
                if name == "⇄ Shuffle":
                    shuffle.extend(room)
        self.assertLess(max(shuffle) - min(shuffle), 0.06, f"Shuffle's room by size: {shuffle}")


if __name__ == "__main__":
    drive.main()
