"""The text size as a player sets it: 160 % chosen in More draws the viewer's label that much
larger at once, the drive still answers the label's own text, and the next start draws at the
size chosen.

usage: test_text_size.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

SIZE = "720x1280"  # one pixel a canvas unit
VIEWER_LABEL_BAND = (820, 1130)  # canvas rows under the viewer's figure, above the bar


def label_height(session, name):
    """The height in pixels of the viewer label's white letters in a screenshot."""
    shot = os.path.join(session.data_dir, name)
    session.ok(f"screenshot {shot}")
    _, _, rows = drive.read_png(shot)
    top, bottom = VIEWER_LABEL_BAND
    inked = [y for y in range(top, bottom) if any(min(p[:3]) >= 250 for p in rows[y][200:520])]
    if not inked:
        raise AssertionError(f"{name}: no label under the viewer")
    return inked[-1] - inked[0] + 1


class TextSize(unittest.TestCase):
    def session(self, data_dir):
        d = drive.start("--size", SIZE, data_dir=data_dir)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("frames 30")  # past the opening fade
        drive.open_viewer(d, 0)
        d.ok("frames 10")
        return d

    def test_160_percent_chosen_in_more_draws_larger_at_once_and_after_a_restart(self):
        with tempfile.TemporaryDirectory(prefix="pw-text-size-") as data_dir:
            first = self.session(data_dir)
            usual = label_height(first, "usual.png")
            first.ok("press ButtonMorePressed")
            text_size = "panelMore/ButtonTextSizeClicked/currentTextSizeText"
            self.assertEqual(first.ok(f"state {text_size}")["text"], "Text size : 100 %")
            for percent in (130, 160):
                first.ok("press ButtonTextSizeClicked")
                self.assertEqual(first.ok(f"state {text_size}")["text"],
                                 f"Text size : {percent} %")
            first.ok("press ButtonClosePanelMorePressed")
            first.ok("frames 10")
            large = label_height(first, "large.png")
            self.assertAlmostEqual(large / usual, 1.6, delta=0.15, msg=f"{usual} → {large} px")
            self.assertEqual(first.ok("state characterShow/label")["text"], "# 1")
            self.assertEqual(first.ok("prefs")["prefs"].get("text_size"), 160)
            self.assertEqual(first.finish()[0], 0)

            second = self.session(data_dir)
            self.assertEqual(label_height(second, "again.png"), large)
            second.ok("press ButtonMorePressed")
            self.assertEqual(second.ok(f"state {text_size}")["text"], "Text size : 160 %")


if __name__ == "__main__":
    drive.main()
