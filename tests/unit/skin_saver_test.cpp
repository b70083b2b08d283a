// Where a skin goes out of the app, on its own: over a real temporary tree with the POSIX files
// service and stand-ins for the storage root and the share sheet, with no main screen around it.
// The game's folder found from the root down (a shallower one first), the share sheet's file in
// the cache folder, and the names and addresses the ways use.
#include <gtest/gtest.h>

#include <filesystem>

#include "main_screen/skin_saver.h"
#include "platform/linux/posix_files.h"
#include "platform/test/test_services.h"
#include "service_stand_ins.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
const std::string GAME = "games/com.mojang/minecraftpe";

struct SkinSaverTest : ::testing::Test {
  TempFolder tree;
  testing_services::TestEngine te{"/nonexistent"};
  platform_linux::PosixFiles files{(tree / "cache").string(), te.engine.GetLog()};
  stand_ins::StorageRootPlatform platform;
  stand_ins::RecordingShare share;
  main_screen::SkinSaver saver;

  SkinSaverTest() {
    engine::Services& s = te.engine.GetServices();
    s.files = &files;
    s.platform = &platform;
    s.share = &share;
    saver.Attach(te.engine);
  }
  static skin_model::SkinImage Skin() {
    skin_model::SkinImage image = skin_model::SkinImage::Create(64, 64);
    image.WriteAll(std::vector<engine::Color32>(64 * 64, {200, 40, 40, 255}));
    return image;
  }
};

TEST_F(SkinSaverTest, TheGameFolderIsTheShallowestUnderTheRootAndNoneWithoutOne) {
  platform.root = (tree / "storage/emulated/0").string();
  EXPECT_EQ(saver.GameFolder(), std::nullopt);
  fs::create_directories(tree / "storage/emulated/0" / GAME);
  // The first prefix is "/", so the root's own path comes with a doubled slash.
  EXPECT_EQ(saver.GameFolder(), "/" + platform.root + "/" + GAME);
  fs::create_directories(tree / "storage" / GAME);
  const std::string shallower = "/" + (tree / "storage").string() + "/" + GAME;
  EXPECT_EQ(saver.GameFolder(), shallower);
  EXPECT_EQ(main_screen::SkinSaver::SkinPacksFolder(shallower),
            "/" + (tree / "storage/games/com.mojang/skin_packs").string());

  te.engine.GetLog().TakeNew();
  platform.error = "no external storage";
  EXPECT_EQ(saver.GameFolder(true), std::nullopt);
  EXPECT_TRUE(te.engine.GetLog().TakeNew().empty()) << "quiet";
  EXPECT_EQ(saver.GameFolder(), std::nullopt);
  EXPECT_EQ(te.engine.GetLog().TakeNew(), std::vector<std::string>{"no external storage"});
}

TEST_F(SkinSaverTest, ShareWritesTheSkinIntoTheCacheFolderThenOpensTheSheet) {
  ASSERT_TRUE(saver.Share(Skin(), 17));
  const fs::path file = tree / "cache/Skin17.png";
  ASSERT_EQ(share.shared.size(), 1u);
  EXPECT_EQ(share.shared[0],
            (std::vector<std::string>{file.string(), "Awesome Skin", "Checkout this skin!"}));
  EXPECT_GT(fs::file_size(file), 0u);
  ASSERT_TRUE(saver.Share(Skin(), main_screen::OwnSkin::ID));
  EXPECT_EQ(share.shared.back()[0], (tree / "cache/MySkin.png").string());

  fs::create_directories(tree / "cache/Skin3.png");  // a folder where the file should go
  EXPECT_FALSE(saver.Share(Skin(), 3));
  EXPECT_FALSE(saver.Share({}, 4)) << "no image, no file";
  EXPECT_FALSE(fs::exists(tree / "cache/Skin4.png"));
  EXPECT_EQ(share.shared.size(), 2u) << "no sheet for a file not written";
}

TEST(SkinSaver, TheGamesWebPageTakesTheSkinFromItsPublishedAddressUnencoded) {
  engine::Settings settings;
  settings.skinFileHostBase = "https://skins.example/";
  settings.gameWebSkinPage = "https://game.example";
  EXPECT_EQ(main_screen::SkinSaver::GameWebSkinUrl(settings, 41),
            "https://game.example/en-us/profile/skin/remote?url="
            "https://skins.example/pebblewick/skins/girls/41.png");
}

}  // namespace
