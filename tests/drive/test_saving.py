"""Saving, exporting and sharing end to end: the Save button's ad gate with the house networks
under script control, real PNG files in the pictures folder, the game's data folder and the
cache under --data-dir, the recorded share and the game's web page.

usage: test_saving.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402
from needed_tools import unavailable  # noqa: E402



def catalog_png(skin):
    return drive.read_png(drive.catalog_file(skin))


class Saving(drive.MainScreenTestCase):
    def view(self, skin):
        drive.open_viewer(self.drive, skin)
        self.drive.ok("sounds")

    def open_save_panel(self):
        self.drive.ok("press ButtonSavePressed")
        self.assertTrue(self.drive.ok("state panelSaveAndroid")["visible"])
        self.drive.ok("sounds")

    def alert(self):
        return drive.alert(self.drive)

    def dismiss(self):
        self.drive.ok("press PanelAlert.Hide")
        self.drive.ok("sounds")

    def test_the_gallery_gets_a_png_of_the_skin_in_the_pebblewick_album(self):
        d = self.drive
        self.view(0)
        self.open_save_panel()
        d.ok("press ButtonSaveGalleryPressed")
        self.assertFalse(d.ok("state panelSaveAndroid")["visible"])
        self.assertEqual(self.alert(), (True, "Skin Saved.", "Please Open Gallery."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK, drive.SUCCESS])
        saved = os.path.join(d.data_dir, "Pictures", "Pebblewick", "Skin0.png")
        width, height, rows = drive.read_png(saved)
        self.assertIn((width, height), ((64, 64), (64, 32)))
        self.assertEqual((width, height, rows), catalog_png(0))

        # An album that cannot be made: the failure alert, and the reason in the log.
        self.dismiss()
        os.remove(saved)
        os.rmdir(os.path.dirname(saved))
        with open(os.path.dirname(saved), "w") as f:
            f.write("a file where the album goes")
        self.open_save_panel()
        d.ok("log")
        d.ok("press ButtonSaveGalleryPressed")
        self.assertEqual(self.alert(), (False, "Cannot Save Skin.", "Try Again Later."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK])
        self.assertTrue(any("Pebblewick" in line for line in d.ok("log")["lines"]))

    def test_custom_png_goes_into_the_game_folder_under_the_storage_root_and_is_replaced(self):
        d = self.drive
        self.view(1)
        self.open_save_panel()
        d.ok("press ButtonSaveMCPEPressed")
        self.assertEqual(self.alert(), (False, "Can't Save skin!", "Can't find MCPE Folder."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK])
        self.dismiss()

        game = os.path.join(d.data_dir, "storage", drive.GAME)
        os.makedirs(game)
        custom = os.path.join(game, "custom.png")
        with open(custom, "wb") as f:
            f.write(b"an earlier skin")
        for skin in (1, 8):
            if skin == 8:
                d.ok("press ButtonHomePressed")
                d.ok("press ButtonFirstPressed")
                self.view(skin)
            self.open_save_panel()
            d.ok("press ButtonSaveMCPEPressed")
            self.assertEqual(self.alert(), (True, "Skin Saved.", "Please Restart Minecraft."))
            self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK, drive.SUCCESS])
            self.assertEqual(drive.read_png(custom), catalog_png(skin))
            self.assertEqual(os.listdir(game), ["custom.png"], "no temp file left")
            self.dismiss()

    def test_share_writes_the_skin_into_the_cache_and_records_the_mail(self):
        d = self.drive
        self.view(7)
        self.open_save_panel()
        d.ok("press ButtonSaveSharePressed")
        self.assertFalse(d.ok("state panelSaveAndroid")["visible"])
        self.assertIsNone(self.alert(), "nothing is awaited")
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK])
        path = os.path.join(os.path.abspath(d.data_dir), "cache", "Skin7.png")
        self.assertEqual(drive.read_png(path), catalog_png(7))
        self.assertEqual(d.ok("opened")["urls"], [
            "mailto:?subject=Awesome%20Skin&body=Checkout%20this%20skin%21&attach="
            + urllib.parse.quote(path)])

    def test_the_web_page_button_opens_the_games_page_on_the_skin(self):
        d = self.drive
        self.view(0)
        d.ok("press ButtonMorePressed")
        d.ok("press ButtonSaveMCPCPressed")
        self.assertFalse(d.ok("state panelMore")["visible"])
        self.assertEqual(d.ok("opened")["urls"], [
            "https://www.minecraft.net/en-us/profile/skin/remote?url="
            "https://pebblewick.app/pebblewick/skins/girls/0.png"])

    def test_the_ad_gate_spaces_save_ads_more_than_120_seconds_apart(self):
        d = self.drive
        self.view(0)
        d.ok("ad save loaded")
        d.ok("ad video ready")
        d.ok("press ButtonSavePressed")
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK])
        self.assertFalse(d.ok("state panelSaveAndroid")["visible"], "the interstitial first")
        d.ok("ad save close")
        self.assertTrue(d.ok("state panelSaveAndroid")["visible"])
        d.ok("press ButtonClosePanelSavePressed")

        d.ok("ad save loaded")
        d.ok("wait 100")
        d.ok("press ButtonSavePressed")
        self.assertTrue(d.ok("state panelSaveAndroid")["visible"], "too soon for another ad")
        d.ok("press ButtonClosePanelSavePressed")

        # Past the spacing, the interstitial is loaded again and wins over the video.
        d.ok("wait 21")
        d.ok("press ButtonSavePressed")
        self.assertFalse(d.ok("state panelSaveAndroid")["visible"])
        d.ok("ad save close")
        d.ok("press ButtonClosePanelSavePressed")

        # With no interstitial loaded, the video once the spacing has passed again.
        d.ok("wait 121")
        d.ok("press ButtonSavePressed")
        self.assertFalse(d.ok("state panelSaveAndroid")["visible"])
        d.ok("ad video skip")
        self.assertTrue(d.ok("state panelSaveAndroid")["visible"], "a skipped video opens it too")


class ReadOnlyGameFolder(unittest.TestCase):
    """A write that fails leaves the earlier custom.png as it was and shows no alert. The game
    folder is made read-only; a root test runs the program as nobody, whom the mode bits stop."""

    def test_a_failed_write_leaves_the_earlier_file_intact(self):
        data = tempfile.mkdtemp(prefix="pw-drive-")
        self.addCleanup(shutil.rmtree, data, True)
        os.chmod(data, 0o777)
        storage = os.path.join(data, "elsewhere")
        game = os.path.join(storage, drive.GAME)
        os.makedirs(game)
        custom = os.path.join(game, "custom.png")
        with open(custom, "wb") as f:
            f.write(b"an earlier skin")
        os.chmod(game, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP
                 | stat.S_IROTH | stat.S_IXOTH)
        self.addCleanup(os.chmod, game, 0o755)
        config = os.path.join(data, "settings.json")
        with open(config, "w") as f:
            json.dump({"storage_root": storage, "ads": "none"}, f)
        program, assets = drive.DriveTestCase.PROGRAM, drive.DriveTestCase.ASSETS
        if os.geteuid() == 0:
            if not shutil.which("setpriv"):
                unavailable(self, "setpriv (util-linux), to run the program as nobody")
            # The checkout may lie in a folder only root can enter (mktemp -d): nobody runs a copy
            # of the program and its assets from the open test folder.
            shutil.copy(program, os.path.join(data, "pebblewick"))
            assets = shutil.copytree(assets, os.path.join(data, "assets"))
            wrapper = os.path.join(data, "as-nobody")
            with open(wrapper, "w") as f:
                f.write("#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "
                        f"{os.path.join(data, 'pebblewick')} \"$@\"\n")
            os.chmod(wrapper, 0o755)
            program = wrapper
        d = drive.Drive(program, assets, "--config", config, data_dir=data)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("press characters[0]")
        d.ok("press ButtonSavePressed")
        d.ok("log")
        d.ok("press ButtonSaveMCPEPressed")
        d.ok("frames 2")
        self.assertFalse(d.ok("state panelAlert")["visible"], "no alert for a failed write")
        with open(custom, "rb") as f:
            self.assertEqual(f.read(), b"an earlier skin")
        self.assertEqual(os.listdir(game), ["custom.png"])
        lines = d.ok("log")["lines"]
        self.assertTrue(any("custom.png" in line for line in lines), lines)


if __name__ == "__main__":
    drive.main()
