"""Holds with several fingers, frames drawn only when needed, and how NAMEs find objects: the
real program, headless, on the main screen.

usage: test_holds_and_frames.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


class OnMain(drive.DriveTestCase):
    def setUp(self):
        super().setUp()
        self.drive.ok("load Main")
        self.drive.ok("frames 30")  # past the opening fade

    def yaw(self):
        return self.drive.ok("state characterShow/body")["euler"][1]


class Holds(OnMain):
    def test_both_rotate_buttons_held_by_two_fingers_stop_once_both_are_let_go(self):
        self.drive.ok("press characters[0]")
        self.drive.ok("down ButtonRotateRightHold")
        self.drive.ok("down ButtonRotateLeftHold")
        self.drive.ok("up ButtonRotateRightHold")
        self.drive.ok("up ButtonRotateLeftHold")
        released = self.yaw()
        self.drive.ok("frames 60")
        self.assertAlmostEqual(self.yaw(), released, places=3, msg="nothing turns any more")
        self.drive.ok("press ButtonHomePressed")
        self.drive.ok("frames 60")
        self.assertAlmostEqual(self.yaw(), released, places=3, msg="nor in grid mode")

    def test_up_lifts_the_finger_on_the_named_button_only(self):
        self.drive.ok("press characters[0]")
        self.drive.ok("down ButtonRotateLeftHold")
        self.drive.ok("down ButtonRotateRightHold")
        self.drive.ok("up ButtonRotateRightHold")
        before = self.yaw()
        self.drive.ok("frames 30")
        self.assertGreater((before - self.yaw()) % 360, 30, "the left button still turns it")
        self.drive.ok("up ButtonRotateLeftHold")
        self.assertIn("is not held", self.drive.error("up ButtonRotateLeftHold"))


class FramesOnlyWhenNeeded(OnMain):
    def test_a_still_screen_adds_no_frame_and_a_page_change_adds_one(self):
        still = self.drive.ok("stats")
        self.assertIs(still["redraw"], False)
        self.drive.ok("frames 60")
        self.assertEqual(self.drive.ok("stats")["frames"], still["frames"])
        self.drive.ok("press ButtonNextPressed")
        paged = self.drive.ok("stats")
        self.assertEqual(paged["frames"], still["frames"] + 1)
        self.assertIs(paged["redraw"], False)

    def test_a_hover_draws_one_frame_where_it_changes_a_button_and_none_elsewhere(self):
        def frames():
            return self.drive.ok("stats")["frames"]

        def shot(name):
            path = os.path.join(self.drive.data_dir, name + ".png")
            self.drive.ok(f"screenshot {path}")
            return drive.read_png(path)

        rest = shot("rest")
        start = frames()
        self.drive.ok("hover 100 56")  # the title: no button
        self.assertEqual(frames(), start)
        self.assertEqual(self.drive.ok("hover 618 1205")["hit"], "ButtonNextPressed")
        self.assertEqual(frames(), start + 1)
        self.assertIs(self.drive.ok("stats")["redraw"], False, "one frame, and still again")
        self.drive.ok("hover 600 1190")  # on Next still
        self.assertEqual(frames(), start + 1)
        hovered = shot("hovered")
        self.assertNotEqual(hovered, rest)
        self.drive.ok("hover 100 56")
        self.assertEqual(frames(), start + 2)
        self.assertEqual(shot("left"), rest)

    def test_a_drawn_frame_reports_its_draws_and_uploads(self):
        shot = os.path.join(self.drive.data_dir, "grid.png")
        self.drive.ok(f"screenshot {shot}")
        first = self.drive.ok("stats")
        self.assertGreater(first["draws"], 0)
        self.assertGreater(first["texture_uploads"], 0, "six figures' skins on their first draw")
        self.drive.ok(f"screenshot {shot}")
        self.assertEqual(self.drive.ok("stats")["texture_uploads"], 0, "nothing changed since")


class Names(OnMain):
    def test_a_name_several_objects_bear_is_the_visible_one(self):
        error = self.drive.error("state head")
        self.assertIn('"head": 6 visible objects', error)
        self.assertIn("grid/characters[0]/body/head", error)
        self.drive.ok("press characters[0]")
        self.assertEqual(self.drive.ok("state head")["path"],
                         "viewerStage/characterShow/body/head", "the grid's went with the grid")

    def test_a_path_step_finds_the_nearest_descendant(self):
        self.assertEqual(self.drive.ok("state characterShow/body")["path"],
                         "viewerStage/characterShow/body", "the figure's body, not the torso")
        self.assertEqual(self.drive.ok("state characterShow/head")["path"],
                         "viewerStage/characterShow/body/head")
        self.assertIn('"characters[0]" has no descendant "hat"',
                      self.drive.error("state characters[0]/hat"))


class IdlePoseFrames(unittest.TestCase):
    """The viewer's idle pose draws a frame at every step while it shows, and no frame once the
    viewer is gone or 30 s after the last input. A driven run has it only where the settings ask
    for it."""

    def session(self, settings):
        folder = tempfile.TemporaryDirectory(prefix="pw-idle-")
        self.addCleanup(folder.cleanup)
        config = os.path.join(folder.name, "settings.json")
        with open(config, "w") as f:
            json.dump(settings, f)
        d = drive.start("--config", config)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("frames 30")  # past the opening fade
        d.ok("press characters[0]")
        return d

    @staticmethod
    def frames(d):
        return d.ok("stats")["frames"]

    @staticmethod
    def head(d):
        return d.ok("state characterShow/body/head")["euler"]

    def test_asked_for_it_moves_in_the_viewer_and_draws_nothing_after_home_or_30_s_still(self):
        d = self.session({"idle_pose": "on"})
        start, head = self.frames(d), self.head(d)
        d.ok("frames 60")
        self.assertEqual(self.frames(d), start + 60, "a frame at every step")
        self.assertNotEqual(self.head(d), head, "the head moves")
        d.ok("wait 31")
        held, head = self.frames(d), self.head(d)
        d.ok("frames 60")
        self.assertEqual(self.frames(d), held, "30 s after the last input")
        self.assertEqual(self.head(d), head, "held still")
        d.ok("hover 20 640")  # the mouse only moves: it goes on
        d.ok("frames 10")
        self.assertGreaterEqual(self.frames(d), held + 10)
        d.ok("press ButtonHomePressed")
        d.ok("frames 2")
        home = self.frames(d)
        d.ok("frames 60")
        self.assertEqual(self.frames(d), home, "none in the grid")

    def test_a_driven_run_that_does_not_ask_and_the_option_off_keep_the_viewer_still(self):
        for settings, option_off in (({}, False), ({"idle_pose": "on"}, True)):
            with self.subTest(settings=settings, option_off=option_off):
                d = self.session(settings)
                if option_off:
                    d.ok("press ButtonMorePressed")
                    d.ok("press ButtonIdlePoseClicked")
                    d.ok("press ButtonClosePanelMorePressed")
                    self.assertEqual(d.ok("prefs")["prefs"]["idle_pose_is_on"], -1)
                d.ok("frames 30")
                still, head = self.frames(d), self.head(d)
                d.ok("frames 60")
                self.assertEqual(self.frames(d), still)
                body = d.ok("state characterShow/body")["euler"]
                self.assertEqual([round(a, 3) for a in self.head(d)], [round(a, 3) for a in body],
                                 "the head at rest, as the body turns")


if __name__ == "__main__":
    drive.main()
