"""A house ad that shows is a screen of its own, as a platform's ad is: every ad on every screen
(the welcome tap's, Save's and the back key's, interstitial and video) takes the back key, a tap
and any other key, so the screen under it hears none of them. Escape closes an interstitial as
its × does and skips a video as its Skip does; afterwards at most one panel is open.

usage: test_ad_screens.py PATH/TO/pebblewick PATH/TO/assets
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402


PANELS = ("panelSaveAndroid", "panelExit", "panelAbout", "panelMore", "panelRate",
          "panelReportSkin", "panelAlert", "panelWaiting", "panelFavorite", "panelGuidelineIOS")

# Each ad: the screen it shows on, how it is brought up, its card, the command that ends it as
# the user would without a key, and what follows it (a panel, or the fade into Main).
ADS = {
    "welcome interstitial": ("welcome", ["ad welcome loaded"], "houseInterstitial",
                             "ad welcome close", None),
    "welcome video": ("welcome", ["ad video ready"], "houseVideo", "ad video finish", None),
    "save interstitial": ("save", ["ad save loaded"], "houseInterstitial", "ad save close",
                          "panelSaveAndroid"),
    "save video": ("save", ["ad save failed", "ad video ready"], "houseVideo",
                   "ad video finish", "panelSaveAndroid"),
    "exit interstitial": ("exit", ["ad exit loaded"], "houseInterstitial", "ad exit close",
                          "panelExit"),
    "exit video": ("exit", ["ad exit failed", "ad video ready"], "houseVideo",
                   "ad video finish", "panelExit"),
}

# What reaches the ad: a tap on the card away from its buttons (over the save button, the grid's
# figures or the welcome caption below it), and keys that page, type a skin number or go on.
OTHER_INPUT = ("tap 360 640", "tap 360 1000", "key right", "key enter", "key space", "key 5",
               "wheel -1")


class AdScreens(drive.DriveTestCase):
    def fresh(self):
        """A new session for the next ad of a table."""
        self.drive.close()
        self.setUp()

    def visible(self, name):
        return self.drive.ok(f"state {name}")["visible"]

    def card_shows(self, card):
        """Whether an ad's card shows; it is made at the ad's first show."""
        answer = self.drive.send(f"state {card}")
        return answer["ok"] and answer["visible"]

    def open_panels(self):
        return [name for name in PANELS if self.visible(name)]

    def show(self, ad):
        screen, ready, card, _, _ = ADS[ad]
        d = self.drive
        if screen == "welcome":
            d.ok("frames 1")
            for command in ready:
                d.ok(command)
            d.ok(f"wait {drive.WELCOME_COUNT_SECONDS}")
            d.ok("tap 360 640")
        else:
            d.open_main()
            d.ok("ad exit loaded" if screen == "save" else "ad save loaded")  # the other ad waits
            for command in ready:
                d.ok(command)
            if screen == "save":
                d.ok("press characters[0]")
                d.ok("press ButtonSavePressed")
            else:
                d.ok("key escape")
        self.assertTrue(self.visible(card), f"{ad} shows")
        return card

    def assert_followed(self, ad):
        """The ad is gone and what follows it came, alone."""
        screen, _, card, _, panel = ADS[ad]
        self.assertFalse(self.card_shows(card), ad)
        if screen == "welcome":
            self.drive.ok("wait 0.5")
            self.assertEqual(self.drive.ok("scene")["scene"], "Main", ad)
        else:
            self.assertEqual(self.open_panels(), [panel], ad)

    def test_the_back_key_closes_or_skips_the_ad_and_only_its_own_follow_up_comes(self):
        for ad in ADS:
            with self.subTest(ad=ad):
                self.fresh()
                self.show(ad)
                self.drive.ok("key escape")
                self.drive.ok("frames 2")
                self.assertEqual(self.drive.ok("scene")["scene"],
                                 "Welcome" if ADS[ad][0] == "welcome" else "Main",
                                 "no fade may have ended yet")
                self.assert_followed(ad)
                for other in ("houseInterstitial", "houseVideo"):
                    self.assertFalse(self.card_shows(other), "no second ad came")

    def test_taps_and_other_keys_reach_the_ad_alone(self):
        for ad in ADS:
            with self.subTest(ad=ad):
                self.fresh()
                card = self.show(ad)
                scene = self.drive.ok("scene")["scene"]
                under = self.drive.ok("state characters[0]/label")["text"] if scene == "Main" \
                    else None
                for command in OTHER_INPUT:
                    self.drive.ok(command)
                self.drive.ok("wait 0.6")
                self.assertTrue(self.visible(card), f"{ad} still shows")
                self.assertEqual(self.drive.ok("scene")["scene"], scene, "no fade began")
                if scene == "Main":
                    self.assertEqual(self.open_panels(), [], "nothing opened under the ad")
                    self.assertEqual(self.drive.ok("state characters[0]/label")["text"], under,
                                     "the grid did not page")
                    self.assertFalse(self.visible("jumpEntry"), "no skin number was typed")
                self.drive.ok(ADS[ad][3])
                self.assert_followed(ad)

    def test_escape_during_the_save_ad_leaves_the_exit_ad_and_panel_alone(self):
        d = self.drive
        d.open_main()
        for command in ("ad save loaded", "ad exit loaded", "press characters[0]",
                        "press ButtonSavePressed", "key escape"):
            d.ok(command)
        self.assertIn("exit", d.error("ad exit close"))
        self.assertEqual(self.open_panels(), ["panelSaveAndroid"])

    def test_a_banner_that_loads_during_an_ad_stays_under_it(self):
        d = self.drive
        d.open_main()
        d.ok("ad save loaded")
        d.ok("press characters[0]")
        d.ok("press ButtonSavePressed")
        d.ok("ad banner loaded")
        self.assertEqual(d.ok("tap 360 1250")["hit"], "houseInterstitial")
        d.ok("ad save close")
        # The save panel the ad led to lies over the banner as over the rest of the screen.
        self.assertEqual(d.ok("tap 360 1250")["hit"], "panelSaveAndroid")
        d.ok("press ButtonClosePanelSavePressed")
        self.assertEqual(d.ok("tap 360 1250")["hit"], "houseBanner")


if __name__ == "__main__":
    drive.main()
