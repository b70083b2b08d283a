"""The drive protocol, end to end: the real program, headless, over stdin and stdout.

usage: test_protocol.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


class ErrorAnswers(drive.MainScreenTestCase):
    def test_mistakes_are_answered_with_the_problem_and_the_session_goes_on(self):
        frame = self.drive.ok("frames 0")["frame"]
        cases = [
            ("", "empty command"),
            ("jump", 'unknown command "jump"'),
            ("frames", "frames needs a count"),
            ("frames ten", '"ten"'),
            ("frames -3", '"-3"'),
            ("frames 1 0", '"0"'),
            ("frames 1 fast", '"fast"'),
            ("frames 1 0.1 extra", 'unexpected "extra"'),
            ("wait", "wait needs a number of seconds"),
            ("wait -2", '"-2"'),
            ("wait 1e9", '"1e9"'),
            ("tap 100", "tap needs a canvas point"),
            ("tap left top", '"left top"'),
            ("load", "load needs a scene name"),
            ("load Nowhere", 'unknown scene "Nowhere"'),
            ("state", "state needs an object name"),
            ("state foo", 'unknown object "foo"'),
            ("state label", 'ambiguous name "label"'),
            ("state characters[0]/hat", '"characters[0]" has no descendant "hat"'),
            ("press foo", 'unknown object "foo"'),
            ("press canvas", "neither a UI object nor a figure"),
            ("down ButtonNextPressed", '"ButtonNextPressed" is not a hold button'),
            ("up", "up needs a hold button name"),
            ("key", "key needs a key name"),
            ("key f13", 'unknown key "f13"'),
            ("type ButtonNextPressed x", '"ButtonNextPressed" is not a text input'),
            ("scene now", "scene takes no arguments"),
            ("screenshot", "screenshot needs a file path"),
        ]
        for command, mentions in cases:
            with self.subTest(command=command):
                self.assertIn(mentions, self.drive.error(command))
        self.assertEqual(self.drive.ok("frames 0")["frame"], frame, "no mistake ran a frame")
        self.assertEqual(self.drive.ok("scene")["scene"], "Main")

    def test_a_screenshot_that_cannot_be_written_names_the_path(self):
        path = os.path.join(self.drive.data_dir, "no such folder", "shot.png")
        self.assertIn(path, self.drive.error(f"screenshot {path}"))
        self.assertEqual(self.drive.ok("scene")["scene"], "Main")


class StartScene(drive.DriveTestCase):
    def test_the_program_opens_on_the_welcome_screen(self):
        self.assertEqual(self.drive.ok("scene"), {"ok": True, "scene": "Welcome"})


class SceneAndTree(drive.MainScreenTestCase):

    def test_tree_lists_each_object_once_parents_first_with_active_flags(self):
        objects = self.drive.ok("tree")["objects"]
        paths = [o["path"] for o in objects]
        self.assertEqual(len(paths), len(set(paths)))
        seen = set()
        for o in objects:
            self.assertIsInstance(o["active"], bool)
            parent = o["path"].rpartition("/")[0]
            if parent:
                self.assertIn(parent, seen, f"{o['path']} comes before its parent")
            seen.add(o["path"])
        for i in range(6):
            self.assertIn(f"grid/characters[{i}]", seen)
        flags = {o["path"]: o["active"] for o in objects}
        self.assertIs(flags["viewerStage/characterShow"], False)
        self.assertIs(flags["grid/characters[0]"], True)

    def test_tree_paths_lead_to_state(self):
        answer = self.drive.ok("state viewerStage/characterShow/label")
        self.assertEqual(answer["path"], "viewerStage/characterShow/label")
        self.assertEqual(answer["visible"], False, "the viewer starts hidden")
        self.assertEqual(answer["active"], True)
        label = self.drive.ok("state characters[0]/label")
        self.assertIsInstance(label["text"], str)
        self.assertEqual(len(label["color"]), 4)
        for angle in self.drive.ok("state characters[1]")["euler"]:
            self.assertTrue(0 <= angle < 360, angle)

    def test_load_replaces_the_scene_before_answering(self):
        self.drive.ok("press characters[0]")
        self.assertTrue(self.drive.ok("state characterShow")["visible"])
        self.assertEqual(self.drive.ok("load Main")["scene"], "Main")
        self.assertFalse(self.drive.ok("state characterShow")["visible"], "a fresh scene")


class Time(drive.DriveTestCase):
    def test_frames_and_wait_move_the_virtual_clock_only(self):
        # "time" is when the last frame began; the first frame begins at 0.
        first = self.drive.ok("frames 10")
        self.assertEqual(first["frame"], 10)
        self.assertAlmostEqual(first["time"], 9 / 60, places=5)
        second = self.drive.ok("frames 4 0.5")
        self.assertEqual(second["frame"], 14)
        self.assertAlmostEqual(second["time"], 9 / 60 + 2, places=4)
        waited = self.drive.ok("wait 1.5")
        self.assertGreaterEqual(waited["time"], second["time"] + 1.5 - 1e-4)
        self.assertLess(waited["time"], second["time"] + 1.5 + 1 / 60)


class Input(drive.MainScreenTestCase):
    def test_pressing_a_figure_opens_the_viewer_with_a_click(self):
        self.drive.ok("frames 2")
        self.drive.ok("sounds")
        self.assertEqual(self.drive.ok("press characters[0]")["hit"], "characters[0]")
        self.assertTrue(self.drive.ok("state characterShow")["visible"])
        self.assertTrue(self.drive.ok("state panelShow")["visible"])
        sounds = self.drive.ok("sounds")["sounds"]
        self.assertEqual([s["clip"] for s in sounds], ["click"])
        self.assertEqual(self.drive.ok("sounds")["sounds"], [], "each one-shot is told once")

    def test_a_tap_answers_the_button_in_front_or_nothing(self):
        button = self.drive.ok("state ButtonNextPressed")
        self.assertTrue(button["visible"])
        self.assertEqual(self.drive.ok("press ButtonNextPressed")["hit"], "ButtonNextPressed")
        self.assertIsNone(self.drive.ok("tap -100 -100")["hit"])

    def test_holding_rotate_turns_the_viewer_until_released(self):
        self.drive.ok("press characters[0]")
        self.drive.ok("frames 5")

        def yaw():
            return self.drive.ok("state characterShow/body")["euler"][1]

        before = yaw()
        self.assertEqual(self.drive.ok("down ButtonRotateRightHold")["hit"],
                         "ButtonRotateRightHold")
        self.drive.ok("frames 20")
        held = yaw()
        self.assertGreater(abs(held - before), 1, "the body turns while the button is held")
        self.drive.ok("up ButtonRotateRightHold")
        released = yaw()
        self.drive.ok("frames 20")
        self.assertAlmostEqual(yaw(), released, places=3, msg="and stops when it is let go")

    def test_escape_and_log_are_accepted(self):
        self.drive.ok("log")
        self.drive.ok("key escape")
        self.assertIsInstance(self.drive.ok("log")["lines"], list)
        self.assertIsInstance(self.drive.ok("prefs")["prefs"], dict)


class Screenshot(drive.MainScreenTestCase):
    EXTRA = ("--size", "360x640")

    def test_a_screenshot_is_a_png_of_the_size_with_the_scene_in_it(self):
        self.drive.ok("frames 2")  # figures take their skins in their first frame
        path = os.path.join(self.drive.data_dir, "main screen.png")
        answer = self.drive.ok(f"screenshot {path}")
        self.assertEqual((answer["width"], answer["height"]), (360, 640))
        width, height, rows = drive.read_png(path)
        self.assertEqual((width, height), (360, 640))
        colours = {pixel[:3] for row in rows[::8] for pixel in row[::8]}
        self.assertGreater(len(colours), 20, "a drawn scene, not a cleared screen")
        self.assertTrue(all(pixel[3] == 255 for row in rows[::16] for pixel in row[::16]))
        self.assertEqual(sorted(os.listdir(self.drive.data_dir)),
                         ["analytics.jsonl", "main screen.png", "prefs.sqlite3"],
                         "no temporary file left behind")

    def test_screenshots_follow_the_scene(self):
        grid = os.path.join(self.drive.data_dir, "grid.png")
        viewer = os.path.join(self.drive.data_dir, "viewer.png")
        self.drive.ok(f"screenshot {grid}")
        self.drive.ok("press characters[0]")
        self.drive.ok("frames 10")
        self.drive.ok(f"screenshot {viewer}")
        self.assertNotEqual(drive.read_png(grid)[2], drive.read_png(viewer)[2])


class Ending(drive.MainScreenTestCase):
    def test_quit_answers_then_ends_with_nothing_more_on_stdout(self):
        self.drive.ok("frames 1")
        code, rest = self.drive.finish()
        self.assertEqual(code, 0)
        self.assertEqual(rest, [])

    def test_end_of_input_ends_the_session(self):
        self.drive.ok("scene")
        code, rest = self.drive.finish(send_quit=False)
        self.assertEqual((code, rest), (0, []))

    def test_logs_go_to_stderr_never_to_stdout(self):
        # A press that lands nowhere writes an engine log line ("Clicked is not registered" or
        # the like) in some scenes; whatever is written, stdout must stay pure JSON.
        for command in ("frames 5", "press characters[5]", "key escape", "log", "tree"):
            self.drive.ok(command)
        code, rest = self.drive.finish()
        self.assertEqual((code, rest), (0, []))


if __name__ == "__main__":
    drive.main()
