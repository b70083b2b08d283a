"""Skin packs end to end: three favorites (one a legacy 64x32 skin) exported as a .mcpack into
the downloads folder under --data-dir, then installed unpacked beside a game folder in the
storage root; an export with no favorites; the viewer's pack of one skin.

usage: test_packs.py PATH/TO/pebblewick PATH/TO/assets
"""

import json
import os
import sys
import tempfile
import unittest
import urllib.parse
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

FAVORITES = [1, 5, 8]  # 5 is a legacy 64x32 skin
PACK_FILES = {"manifest.json", "skins.json", "texts/en_US.lang"}


class Packs(drive.MainScreenTestCase):
    def view(self, skin):
        drive.open_viewer(self.drive, skin, from_first=True)

    def alert(self):
        shown = drive.alert(self.drive)
        self.assertIsNotNone(shown, "an alert shows")
        return shown

    def export(self):
        d = self.drive
        d.ok("sounds")
        self.assertEqual(d.ok("press ButtonExportPackPressed")["hit"], "ButtonExportPackPressed")
        d.ok("frames 1")  # the zip service answers in the next service step

    def read_pack(self, files):
        manifest = json.loads(files["manifest.json"])
        skins = json.loads(files["skins.json"])
        self.assertEqual([s["texture"] for s in skins["skins"]],
                         [f"skin{i}.png" for i in FAVORITES], "the favorites' order")
        for s in skins["skins"]:
            self.assertEqual(drive.png_size(files[s["texture"]]), (64, 64), s["texture"])
            self.assertEqual(s["geometry"], "geometry.humanoid.custom", "catalog skins are classic")
            self.assertEqual(s["type"], "free")
        self.assertEqual(set(files), PACK_FILES | {f"skin{i}.png" for i in FAVORITES})
        self.assertIn(b"skin.PebblewickFavorites.skin5=Skin #6\n", files["texts/en_US.lang"])
        return manifest

    def test_favorites_exported_to_downloads_then_installed_beside_the_game_folder(self):
        d = self.drive
        d.ok("press ButtonShowFavoritePressed")
        self.export()
        self.assertEqual(self.alert(), (False, "No Favorites Yet.", "Add a skin with ♥ first."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK])
        downloads = os.path.join(d.data_dir, "Downloads")
        self.assertFalse(os.path.exists(downloads), "nothing written")
        d.ok("press PanelAlert.Hide")
        d.ok("press ButtonClosePanelFavoritePressed")

        for skin in FAVORITES:
            self.view(skin)
            d.ok("press ButtonAddFavoritePressed")
            d.ok("press PanelAlert.Hide")  # opens the favorites panel
            d.ok("press ButtonClosePanelFavoritePressed")
            d.ok("press ButtonHomePressed")
        d.ok("press ButtonShowFavoritePressed")
        self.export()
        self.assertEqual(self.alert(), (True, "Pack Saved.", "Open it from Downloads."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK, drive.SUCCESS])
        self.assertEqual(os.listdir(downloads), ["Pebblewick Favorites.mcpack"])
        with zipfile.ZipFile(os.path.join(downloads, "Pebblewick Favorites.mcpack")) as z:
            self.assertIsNone(z.testzip())
            first = self.read_pack({n: z.read(n) for n in z.namelist()})
        self.assertEqual(first["header"]["version"], [1, 0, 1])

        game = os.path.join(d.data_dir, "storage", drive.GAME)
        os.makedirs(game)
        d.ok("press PanelAlert.Hide")
        self.export()
        self.assertEqual(self.alert(), (True, "Pack Installed.", "Restart Minecraft to use it."))
        installed = os.path.join(os.path.dirname(game), "skin_packs", "Pebblewick Favorites")
        files = {}
        for root, _, names in os.walk(installed):
            for name in names:
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, installed).replace(os.sep, "/")] = f.read()
        second = self.read_pack(files)
        self.assertEqual(second["header"]["version"], [1, 0, 2])
        self.assertEqual(second["header"]["uuid"], first["header"]["uuid"])
        self.assertEqual(second["modules"][0]["uuid"], first["modules"][0]["uuid"])
        self.assertEqual(os.listdir(os.path.dirname(installed)), ["Pebblewick Favorites"],
                         "no folder left beside it")
        with zipfile.ZipFile(os.path.join(downloads, "Pebblewick Favorites.mcpack")) as z:
            self.assertEqual(json.loads(z.read("manifest.json")), second, "the same pack")

        d.ok("press PanelAlert.Hide")
        d.ok("opened")
        d.ok("sounds")
        d.ok("press ButtonSharePackPressed")
        d.ok("frames 1")
        self.assertEqual(self.alert(), (True, "Pack Ready to Share.", "Pick where to send it."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK, drive.SUCCESS])
        pack = os.path.join(os.path.abspath(downloads), "Pebblewick Favorites.mcpack")
        urls = d.ok("opened")["urls"]
        self.assertEqual(len(urls), 1)
        self.assertTrue(urls[0].startswith("mailto:?subject=Pebblewick%20Favorites&"), urls[0])
        self.assertTrue(urls[0].endswith("&attach=" + urllib.parse.quote(pack)), urls[0])
        self.assertEqual(d.finish()[0], 0, d.stderr())

    def test_the_viewers_pack_holds_the_one_skin_under_its_own_identity(self):
        d = self.drive
        self.view(5)
        d.ok("sounds")
        self.assertEqual(d.ok("press ButtonPackPressed")["hit"], "ButtonPackPressed")
        d.ok("frames 1")
        self.assertEqual(self.alert(), (True, "Pack Saved.", "Open it from Downloads."))
        self.assertEqual(d.ok("sounds")["sounds"], [drive.CLICK, drive.SUCCESS])
        path = os.path.join(d.data_dir, "Downloads", "Pebblewick Skin 6.mcpack")
        with zipfile.ZipFile(path) as z:
            self.assertEqual(set(z.namelist()), PACK_FILES | {"skin5.png"})
            self.assertEqual(drive.png_size(z.read("skin5.png")), (64, 64), "widened")
            self.assertEqual(json.loads(z.read("manifest.json"))["header"]["name"],
                             "Pebblewick Skin 6")
        prefs = d.ok("prefs")["prefs"]
        self.assertEqual(prefs["pack_skin_5_version"], 1)
        self.assertNotIn("pack_favorites_version", prefs)


class Leftovers(unittest.TestCase):
    def test_a_start_clears_what_writes_cut_off_by_a_kill_left_in_the_folders_it_saves_to(self):
        with tempfile.TemporaryDirectory(prefix="pw-leftovers-") as data_dir:
            game = os.path.join(data_dir, "storage", drive.GAME)
            mojang = os.path.dirname(game)
            leftovers = [
                os.path.join(data_dir, "Pictures", "Pebblewick", ".Skin2.png.tmp-0123456789abcdef"),
                os.path.join(data_dir, "Downloads", ".Pebblewick Skin 3.mcpack.tmp-00ff00ff00ff00ff"),
                os.path.join(game, ".custom.png.tmp-abcdefabcdef0123"),
                os.path.join(mojang, "skin_packs", ".Pebblewick Skin 3.new-Ab12Cd", "manifest.json"),
                os.path.join(mojang, ".Pebblewick Skin 3.new-Zy98Xw", "manifest.json"),
            ]
            kept = [
                os.path.join(data_dir, "Downloads", ".Pebblewick Skin 3.mcpack.tmp-keep"),
                os.path.join(data_dir, "Downloads", "notes.tmp-0123456789abcdef"),
                os.path.join(mojang, "skin_packs", "Pebblewick Skin 3", "manifest.json"),
            ]
            for path in leftovers + kept:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write("{}")
            d = drive.start(data_dir=data_dir)
            self.addCleanup(d.close)
            d.open_main()
            for path in leftovers:
                self.assertFalse(os.path.exists(path), path)
            for path in kept:
                self.assertTrue(os.path.exists(path), path)
            self.assertEqual(os.listdir(os.path.join(mojang, "skin_packs")), ["Pebblewick Skin 3"])
            self.assertEqual(len([line for line in d.ok("log")["lines"] if "cut off" in line]), 5)
            self.assertEqual(d.finish()[0], 0, d.stderr())


if __name__ == "__main__":
    drive.main()
