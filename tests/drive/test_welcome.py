"""From launch to the main screen through the welcome screen, by every ad path: no ads, the
welcome interstitial, and a video that finishes, is skipped or fails; the analytics events on the
way; the banner on the main screen; the `ad` command's mistakes.

usage: test_welcome.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


class Launch(drive.DriveTestCase):
    def session(self, *extra):
        d = drive.start(*extra)
        self.addCleanup(d.close)
        return d

    def visible(self, d, name):
        return d.ok(f"state {name}")["visible"]

    def count_to_the_end(self, d):
        d.ok("wait 3")
        self.assertTrue(self.visible(d, "loadingPercent"), "still counting at 3 s")
        self.assertFalse(self.visible(d, "tapToContinueText"))
        d.ok(f"wait {drive.WELCOME_COUNT_SECONDS - 3}")
        self.assertTrue(self.visible(d, "tapToContinueText"))
        for name in ("progressBar", "loadingIcon", "loadingText", "loadingPercent"):
            self.assertFalse(self.visible(d, name), name)

    def into_main(self, d):
        """Waits out the fade; the welcome screen stays until it has ended."""
        self.assertEqual(d.ok("scene")["scene"], "Welcome")
        # Ten steps of 0.02 s, each ending on a 1/60-s frame, and one more.
        d.ok(f"wait {drive.WELCOME_FADE_SECONDS}")
        self.assertEqual(d.ok("scene")["scene"], "Main")
        d.ok("frames 30")
        self.assertEqual(d.ok("state fader")["alpha"], 0, "Main came out from behind its fader")

    def test_without_ads_the_first_counted_tap_fades_into_main(self):
        folder = tempfile.TemporaryDirectory(prefix="pw-noads-")
        self.addCleanup(folder.cleanup)
        config = os.path.join(folder.name, "settings.json")
        with open(config, "w") as f:
            json.dump({"ads": "none"}, f)
        d = self.session("--config", config)
        self.assertEqual(d.ok("scene")["scene"], "Welcome")
        self.assertIn('"none"', d.error("ad welcome loaded"))
        d.ok("tap 360 640")
        self.count_to_the_end(d)
        self.assertEqual(d.ok("state fader")["alpha"], 0, "the tap during the count was forgotten")
        d.ok("tap 360 640")
        self.assertAlmostEqual(d.ok("state fader")["alpha"], 0.1, places=5)
        d.ok("tap 100 100")
        d.ok("frames 1")
        self.assertAlmostEqual(d.ok("state fader")["alpha"], 0.2, places=5, msg="one fade only")
        self.into_main(d)

    def test_the_welcome_interstitial_shows_first_and_its_close_leads_on(self):
        d = self.drive
        d.ok("frames 1")
        self.assertEqual(d.ok("ad welcome loaded"), {"ok": True, "slot": "welcome",
                                                     "state": "loaded"})
        d.ok("ad video ready")
        self.count_to_the_end(d)
        d.ok("tap 360 640")
        self.assertTrue(self.visible(d, "houseInterstitial"))
        self.assertIn("no video", d.error("ad video finish"), "the interstitial came first")
        d.ok("wait 1")
        self.assertEqual(d.ok("scene")["scene"], "Welcome", "the fade waits for the close")
        self.assertEqual(d.ok("press HouseAdCard.Close")["hit"], "HouseAdCard.Close")
        self.assertFalse(self.visible(d, "houseInterstitial"))
        self.into_main(d)

    def test_a_video_that_finishes_is_skipped_or_fails_leads_on_alike(self):
        for outcome in ("finish", "skip", "fail"):
            with self.subTest(outcome=outcome):
                d = self.session()
                d.ok("frames 1")
                d.ok("ad video ready")
                self.count_to_the_end(d)
                d.ok("tap 360 640")
                self.assertTrue(self.visible(d, "houseVideo"))
                d.ok("wait 1")
                self.assertEqual(d.ok("scene")["scene"], "Welcome")
                d.ok(f"ad video {outcome}")
                self.assertFalse(self.visible(d, "houseVideo"))
                self.into_main(d)

    def test_app_open_at_start_and_login_at_main_in_the_driver_and_the_file(self):
        d = self.drive
        d.ok("frames 1")
        self.assertEqual(d.ok("analytics")["events"], [{"name": "app_open", "time": 0}])
        self.count_to_the_end(d)
        d.ok("tap 360 640")
        self.into_main(d)
        (login,) = d.ok("analytics")["events"]
        self.assertEqual(login["name"], "login")
        self.assertGreater(login["time"], drive.WELCOME_COUNT_SECONDS - 0.5)
        self.assertEqual(d.ok("analytics")["events"], [], "each event is told once")
        with open(os.path.join(d.data_dir, "analytics.jsonl")) as f:
            lines = [json.loads(line) for line in f]
        self.assertEqual(lines, [{"name": "app_open", "time": 0}, login])


class MainBanner(drive.MainScreenTestCase):
    def test_the_banner_strip_lies_below_every_button(self):
        d = self.drive
        d.ok("ad banner loaded")
        self.assertTrue(d.ok("state houseBanner")["visible"])
        self.assertEqual(d.ok("tap 360 1240")["hit"], "houseBanner")
        for button in ("ButtonFirstPressed", "ButtonNextPressed"):
            self.assertEqual(d.ok(f"press {button}")["hit"], button)
        self.assertEqual(d.ok("press characters[4]")["hit"], "characters[4]")
        self.assertEqual(d.ok("press ButtonHomePressed")["hit"], "ButtonHomePressed")

    def test_slots_states_and_their_mistakes(self):
        d = self.drive
        cases = [
            ("ad", "ad needs a slot and a state"),
            ("ad banner", "ad needs a slot and a state"),
            ("ad poster loaded", 'unknown ad slot "poster"'),
            ("ad banner close", 'ad banner takes loaded or failed, not "close"'),
            ("ad save ready", 'ad save takes loaded, failed or close, not "ready"'),
            ("ad video loaded", 'ad video takes ready, notready, finish, skip or fail'),
            ("ad welcome loaded", "no welcome ad"),
            ("ad exit close", "no exit interstitial is showing"),
            ("ad video skip", "no video is showing"),
        ]
        for command, mentions in cases:
            with self.subTest(command=command):
                self.assertIn(mentions, d.error(command))
        self.assertEqual(d.ok("ad save failed")["state"], "failed")
        self.assertIn("not waiting for a load", d.error("ad save loaded"),
                      "a failed load is not asked for again")


if __name__ == "__main__":
    drive.main()
