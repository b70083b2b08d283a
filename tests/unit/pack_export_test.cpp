// Skin packs on their own, over the built catalog, a bare figure's body and a stand-in zip
// service, with no main screen around them: which favorites a pack holds, the own skin in the
// 64×64 layout, the install beside the game's folder, and what the player is told.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/png.h"
#include "figure_fixture.h"
#include "main_screen/own_skin.h"
#include "main_screen/pack_export.h"
#include "main_screen/skin_saver.h"
#include "platform/linux/posix_files.h"
#include "service_stand_ins.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Records what it is asked to save and answers nothing by itself. The reply is kept in `done`
// until a test calls it through Answer, so a test can look at the state between the request and
// its result, and can choose success or failure.
struct StandInZip : engine::Zip {
  struct Saved {
    std::string name;
    std::vector<engine::ZipEntry> entries;
    engine::ArchiveUse use;
    engine::Reply<engine::SavedArchive> done;
  };
  void SaveArchive(const std::string& name, std::vector<engine::ZipEntry> entries,
                   engine::ArchiveUse use, engine::Reply<engine::SavedArchive> done) override {
    saved.push_back({name, std::move(entries), use, done});
  }
  std::vector<Saved> saved;
};

// One message to the player. The defaulted comparison lets a test compare the whole `told` list,
// so an extra, missing or reordered message fails too.
struct Told {
  bool success;
  std::string line1, line2;
  bool operator==(const Told&) const = default;
};

struct PackExportTest : ::testing::Test {
  FigureFixture f;
  testing_services::TestEngine& te = f.te;
  TempFolder tree;
  // Built from `tree` and `te`, so both must stay declared above it: members are initialized in
  // declaration order.
  platform_linux::PosixFiles files{(tree / "cache").string(), te.engine.GetLog()};
  stand_ins::StorageRootPlatform platform;
  StandInZip zip;
  stand_ins::RecordingShare share;
  main_screen::SkinSaver saver;
  main_screen::OwnSkin own;
  main_screen::PackExport packs;
  std::vector<int> favorites;
  std::vector<Told> told;

  PackExportTest() {
    engine::Services& s = te.engine.GetServices();
    s.files = &files;
    s.platform = &platform;
    s.zip = &zip;
    s.share = &share;
    platform.root = (tree / "storage").string();
    saver.Attach(te.engine);
    auto& host = f.root->AddComponent<stand_ins::RoutineHost>();
    // The favorites are read through the callback when asked for, so a test can fill `favorites`
    // after this constructor has run. The waiting message is dropped, which keeps `told` to the
    // results.
    packs.Attach(te.engine, saver, own, *f.figure->body,
                 {.favoriteIds = [this] { return favorites; },
                  .startRoutine = [&host](engine::Routine r) { host.StartRoutine(std::move(r)); },
                  .tell =
                      [this](bool ok, const std::string& a, const std::string& b) {
                        told.push_back({ok, a, b});
                      },
                  .showWaiting = [](const std::string&) {}});
  }
  // The archive's answer, delivered in the next frame.
  void Answer(const engine::SavedArchive& saved) {
    // Answers the latest request. back() needs a non-empty list, so the tests assert the count of
    // saves first.
    zip.saved.back().done(saved);
    te.Frames(1);
  }
  // Keeps the entries' order and skips those that are not images, so a comparison checks which
  // skins are packed and in what sequence.
  static std::vector<std::string> Pngs(const std::vector<engine::ZipEntry>& entries) {
    std::vector<std::string> names;
    for (const engine::ZipEntry& e : entries)
      if (e.name.ends_with(".png")) names.push_back(e.name);
    return names;
  }
};

TEST_F(PackExportTest, TheFavoritesPackHoldsWhatThePanelShowsEachSkinOnce) {
  favorites = {4, 9, 4};
  for (int id = 100; id < 120; ++id) favorites.push_back(id);  // past the panel's 16
  packs.ExportFavorites(false);
  ASSERT_EQ(zip.saved.size(), 1u);
  EXPECT_EQ(zip.saved[0].name, "Pebblewick Favorites.mcpack");
  EXPECT_EQ(zip.saved[0].use, engine::ArchiveUse::Download);
  std::vector<std::string> expected{"skin4.png", "skin9.png"};
  // The repeated 4 still uses up one of the 16 places: 4, 9, 4 take three and leave 13, ids 100 to
  // 112. Dropping the repeat then gives 15 images; had it been dropped before the cut, 113 would
  // be in as well.
  for (int id = 100; id < 113; ++id) expected.push_back("skin" + std::to_string(id) + ".png");
  EXPECT_EQ(Pngs(zip.saved[0].entries), expected);
  EXPECT_TRUE(told.empty()) << "nothing before the archive's answer";
  Answer({"/downloads/Pebblewick Favorites.mcpack", ""});
  EXPECT_EQ(told, (std::vector<Told>{{true, "Pack Saved.", "Open it from Downloads."}}));
  EXPECT_TRUE(share.shared.empty());

  packs.ExportFavorites(true);
  ASSERT_EQ(zip.saved.size(), 2u);
  EXPECT_EQ(zip.saved[1].use, engine::ArchiveUse::Share);
  // The path shared is the one in the archive's answer, not the name the pack was requested under.
  Answer({"/cache/Pebblewick Favorites.mcpack", ""});
  ASSERT_EQ(share.shared.size(), 1u);
  EXPECT_EQ(share.shared[0][0], "/cache/Pebblewick Favorites.mcpack");
  EXPECT_EQ(told.back(), (Told{true, "Pack Ready to Share.", "Pick where to send it."}));
}

TEST_F(PackExportTest, TheOwnSkinGoesIn64By64AndIsInstalledBesideTheGamesFolder) {
  engine::Texture legacy(64, 32);
  const std::vector<uint8_t> png = engine::EncodePng(legacy);
  ASSERT_EQ(own.Take("Red Fox.png", {reinterpret_cast<const char*>(png.data()), png.size()}, ""),
            "");
  // The skin_packs folder is not made here, so finding the image in it shows that the export
  // created it.
  fs::create_directories(tree / "storage/games/com.mojang/minecraftpe");
  packs.ExportSkin(main_screen::OwnSkin::ID);
  ASSERT_EQ(zip.saved.size(), 1u);
  EXPECT_EQ(zip.saved[0].name, "Pebblewick My Skin.mcpack");
  const fs::path installed = tree / "storage/games/com.mojang/skin_packs/Pebblewick My Skin";
  // Checked before Answer, with no frame run: the install does not wait for the archive.
  ASSERT_TRUE(fs::exists(installed / "my_skin.png"));
  std::string error;
  std::shared_ptr<engine::Texture> image =
      engine::DecodePng(ReadFileBytes(installed / "my_skin.png"), error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->Height(), 64);
  // An empty path with an error is a failed save. The pack was installed by then, so the message
  // reports the failure yet tells the player the skin is in the game.
  Answer({"", "the disk is full"});
  EXPECT_EQ(told, (std::vector<Told>{{false, "Cannot Save Pack.", "It is in Minecraft already."}}));
}

TEST_F(PackExportTest, NoImageOrNoFavoritesMakesNoPackAndSaysWhy) {
  packs.ExportFavorites(false);
  packs.ExportSkin(5000);
  EXPECT_TRUE(zip.saved.empty());
  // Both refusals arrive in call order within the calls themselves, as no frame runs and no
  // archive is requested.
  EXPECT_EQ(told, (std::vector<Told>{{false, "No Favorites Yet.", "Add a skin with ♥ first."},
                                     {false, "Cannot Make Pack.", "This skin has no image."}}));
}

}  // namespace
