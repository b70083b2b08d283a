// Skin packs: the slim test, the pack's files read back through libzip as the game reads them,
// the kept identity, and the one-step folder install.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/png.h"
#include "packs/skin_pack.h"
#include "platform/linux/posix_files.h"
#include "platform/linux/system_random.h"
#include "platform/linux/zip_downloads.h"
#include "platform/test/test_services.h"
#include "skin_model/slim_arms.h"
#include "temp_folder.h"

namespace {

using nlohmann::json;

// Every pixel opaque in `colour`: a classic skin, whose arms fill all four columns.
skin_model::SkinImage OpaqueSkin(int height = 64, engine::Color32 colour = {90, 60, 30, 255}) {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, height);
  skin.WriteAll(std::vector<engine::Color32>(64 * height, colour));
  return skin;
}

// Writes a block given with a top-left origin, as the game's layout is written.
void Paint(skin_model::SkinImage& skin, int x, int v, int w, int h, engine::Color32 colour = {}) {
  // Turns the top-left row v into the image's bottom-left y. The strip {50, 16, 2, 4} starts at y
  // = 64 - 16 - 4 = 44. The 64 is fixed, so the skin has to be 64 high; row order inside the block
  // does not matter, as it has one colour.
  skin.WriteBlock(x, 64 - v - h, w, h, std::vector<engine::Color32>(w * h, colour));
}

// Top-left origin: what a 3-pixel arm leaves unused, in the right arm (the first two) and in
// the left arm.
constexpr int UNUSED_BY_SLIM_ARMS[4][4] = {
    {50, 16, 2, 4}, {54, 20, 2, 12}, {42, 48, 2, 4}, {46, 52, 2, 12}};

// Clears all four strips with Paint's default colour, which leaves both arms 3 pixels wide.
skin_model::SkinImage SlimSkin() {
  skin_model::SkinImage skin = OpaqueSkin();
  for (const auto& r : UNUSED_BY_SLIM_ARMS) Paint(skin, r[0], r[1], r[2], r[3]);
  return skin;
}

// A classic skin but for one pixel of the unused columns, as a slim template left it.
skin_model::SkinImage OnePixel(engine::Color32 colour, int x = 47, int v = 60) {
  // The default place (47, 60) is inside the last strip, which covers columns 46 to 47 and rows 52
  // to 63.
  skin_model::SkinImage skin = OpaqueSkin();
  Paint(skin, x, v, 1, 1, colour);
  return skin;
}

TEST(SlimArms, ASkinIsSlimWhenAnyPixelOfTheColumnsASlimArmLeavesUnusedIsNotOpaque) {
  skin_model::SkinImage stray = SlimSkin();
  // Puts one visible pixel back into a cleared strip. The skin must still count as slim, because a
  // single pixel that is not opaque is enough.
  Paint(stray, 47, 60, 1, 1, {1, 2, 3, 1});
  skin_model::SkinImage transparentArms = OpaqueSkin();
  // Clears the full 16x16 area of each arm, the right one at (40, 16) and the left one at (32,
  // 48), so the strips are clear along with everything around them.
  Paint(transparentArms, 40, 16, 16, 16);
  Paint(transparentArms, 32, 48, 16, 16);
  skin_model::SkinImage rightOnly = OpaqueSkin();
  // The first two strips belong to the right arm; the left arm stays opaque, so one arm alone has
  // to decide.
  for (const auto& r : {UNUSED_BY_SLIM_ARMS[0], UNUSED_BY_SLIM_ARMS[1]})
    Paint(rightOnly, r[0], r[1], r[2], r[3]);
  skin_model::SkinImage sidesClear =
      OpaqueSkin();  // front and back columns clear, top and bottom not
  // Entries 1 and 3 are the strips 12 rows high; the two short ones, 4 rows high, stay opaque.
  for (const auto& r : {UNUSED_BY_SLIM_ARMS[1], UNUSED_BY_SLIM_ARMS[3]})
    Paint(sidesClear, r[0], r[1], r[2], r[3]);
  skin_model::SkinImage clearBesideTheStrips =
      OpaqueSkin();  // the arm's last used column, not the strip
  // Column 53 ends just before the strip that begins at 54, and 45 just before the one at 46, so a
  // test reading one column too far left would wrongly answer slim.
  Paint(clearBesideTheStrips, 53, 20, 1, 12);
  Paint(clearBesideTheStrips, 45, 52, 1, 12);
  const struct {
    const char* name;
    skin_model::SkinImage skin;
    bool slim;
  } cases[] = {
      {"opaque", OpaqueSkin(), false},
      {"black sleeves", OpaqueSkin(64, {0, 0, 0, 255}), false},
      {"white sleeves", OpaqueSkin(64, {255, 255, 255, 255}), false},
      {"fully clear", SlimSkin(), true},
      {"fully clear but one pixel (alpha 1)", stray, true},
      {"partly clear: front and back columns only", sidesClear, true},
      {"partly clear: the right arm only", rightOnly, true},
      {"one clear pixel", OnePixel({}), true},
      {"one clear pixel in the right arm's top", OnePixel({}, 51, 19), true},
      {"one pixel of alpha 254", OnePixel({90, 60, 30, 254}), true},
      {"fully transparent arms", transparentArms, true},
      {"clear next to the columns only", clearBesideTheStrips, false},
      {"legacy 64x32 with nothing there", skin_model::SkinImage::Create(64, 32), false},
      {"no image", skin_model::SkinImage(), false},
  };
  // The name goes into the failure message, since all cases share this line. The 32-row skin and
  // the empty handle must give false, although neither has the rows 48 to 63 where the left arm's
  // strips lie.
  for (const auto& c : cases) EXPECT_EQ(skin_model::IsSlimSkin(c.skin), c.slim) << c.name;
}

// Zips the files and unzips them again, so the tests see what a reader of the archive gets and not
// the builder's own list. The map sorts by name and would keep only the last of two entries with
// the same name. A failed check here does not stop the calling test.
std::map<std::string, std::string> ReadBack(const std::vector<engine::ZipEntry>& files) {
  std::string error;
  const std::vector<uint8_t> archive = platform_linux::ZipInMemory(files, &error);
  EXPECT_EQ(error, "");
  std::map<std::string, std::string> read;
  for (const engine::ZipEntry& e : platform_linux::UnzipInMemory(archive, &error))
    read[e.name] = std::string(e.bytes.begin(), e.bytes.end());
  EXPECT_EQ(error, "");
  return read;
}

class SkinPackTest : public ::testing::Test {
 protected:
  // Shared by all Export calls of one test, which is how a second export finds the first one's
  // identity. Each test gets a new fixture and so starts from empty prefs.
  testing_services::MemoryPrefs prefs;
  platform_linux::SystemRandom random;
  // The two skins cover both arm shapes: the first is fully opaque, the second has one clear pixel
  // and so is slim. The second name also holds quotes and a line break, to be dealt with in the
  // language file.
  std::vector<packs::PackSkin> skins{{"skin4", "Skin #5", OpaqueSkin()},
                                     {"skin9", "Skin \"9\"\nwith a break", OnePixel({})}};

  std::map<std::string, std::string> Export() {
    // Each call asks for the next identity, so exporting twice in one test raises the version even
    // though the skins are the same.
    packs::PackInfo info{"Pebblewick Favorites", "PebblewickFavorites",
                         packs::NextPackIdentity(prefs, random, "pack_favorites")};
    return ReadBack(packs::BuildSkinPack(info, skins));
  }
};

TEST_F(SkinPackTest, ReadBackHoldsEveryFileAsTheGameExpects) {
  std::map<std::string, std::string> files = Export();
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  // The names come out of a sorted map, so this checks which files there are, not their order in
  // the archive.
  EXPECT_EQ(names, (std::vector<std::string>{"manifest.json", "skin4.png", "skin9.png",
                                             "skins.json", "texts/en_US.lang"}));

  const json manifest = json::parse(files["manifest.json"]);
  EXPECT_EQ(manifest["format_version"], 1);
  EXPECT_EQ(manifest["header"]["name"], "Pebblewick Favorites");
  // With nothing stored yet, the first export is already 1.0.1.
  EXPECT_EQ(manifest["header"]["version"], json::array({1, 0, 1}));
  ASSERT_EQ(manifest["modules"].size(), 1u);
  EXPECT_EQ(manifest["modules"][0]["type"], "skin_pack");
  EXPECT_EQ(manifest["modules"][0]["version"], manifest["header"]["version"]);
  // The shape of a random UUID: the third group starts with the version digit 4, and the fourth
  // with 8, 9, a or b for the variant.
  const std::regex uuid4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  const std::string header = manifest["header"]["uuid"], module = manifest["modules"][0]["uuid"];
  EXPECT_TRUE(std::regex_match(header, uuid4)) << header;
  EXPECT_TRUE(std::regex_match(module, uuid4)) << module;
  EXPECT_NE(header, module);

  const json skinsJson = json::parse(files["skins.json"]);
  EXPECT_EQ(skinsJson["serialize_name"], "PebblewickFavorites");
  EXPECT_EQ(skinsJson["localization_name"], "PebblewickFavorites");
  ASSERT_EQ(skinsJson["skins"].size(), 2u);
  // Compares the whole object, so an added or missing key fails as well as a wrong value.
  EXPECT_EQ(skinsJson["skins"][0], (json{{"localization_name", "skin4"},
                                         {"geometry", "geometry.humanoid.custom"},
                                         {"texture", "skin4.png"},
                                         {"type", "free"}}));
  // One clear pixel in the arm columns is enough to give skin9 the slim geometry.
  EXPECT_EQ(skinsJson["skins"][1]["geometry"], "geometry.humanoid.customSlim");

  // The file has one entry per line, so the break inside the second name has to go or the rest
  // would become a line of its own. It is removed without a space in its place, while the quotes
  // stay.
  EXPECT_EQ(files["texts/en_US.lang"],
            "skinpack.PebblewickFavorites=Pebblewick Favorites\n"
            "skin.PebblewickFavorites.skin4=Skin #5\n"
            "skin.PebblewickFavorites.skin9=Skin \"9\"with a break\n");
  for (const char* png : {"skin4.png", "skin9.png"}) {
    engine::PngSize size;
    std::string error;
    ASSERT_TRUE(engine::ReadPngSize(files[png], size, error)) << error;
    EXPECT_EQ(size.width, 64u);
    EXPECT_EQ(size.height, 64u);
  }
}

TEST_F(SkinPackTest, ASecondExportRaisesTheVersionAndKeepsTheUuids) {
  // The order of these two lines matters: each Export moves the stored version on, from 1.0.1 here
  // to 1.0.2 on the next line.
  const json first = json::parse(Export()["manifest.json"]);
  const json second = json::parse(Export()["manifest.json"]);
  EXPECT_EQ(second["header"]["version"], json::array({1, 0, 2}));
  EXPECT_EQ(second["modules"][0]["version"], json::array({1, 0, 2}));
  EXPECT_EQ(second["header"]["uuid"], first["header"]["uuid"]);
  EXPECT_EQ(second["modules"][0]["uuid"], first["modules"][0]["uuid"]);
  // Another pack has an identity of its own.
  EXPECT_NE(packs::NextPackIdentity(prefs, random, "pack_skin_3").headerUuid,
            first["header"]["uuid"]);
  EXPECT_GT(prefs.saves, 0);
}

TEST(ZipDownloads, SavesTheArchiveIntoTheDownloadsFolderOnly) {
  TempFolder temp;
  engine::Log log;
  platform_linux::ZipDownloads zip((temp / "Downloads").string(), log);
  engine::AnswerQueue queue;
  std::vector<engine::SavedArchive> answers;
  // Replies go through the queue, so answers is read only after Deliver. It then holds one entry
  // per SaveArchive call, in the order of the calls.
  engine::Reply<engine::SavedArchive> done(
      queue, 1, [&](engine::SavedArchive a) { answers.push_back(std::move(a)); });
  zip.SaveArchive("Pack.mcpack", {{"a.txt", {'h', 'i'}}}, engine::ArchiveUse::Download, done);
  // The name would climb out of the downloads folder. It must be answered with an error, and no
  // file may appear in the parent, as the last two checks confirm.
  zip.SaveArchive("../Pack.mcpack", {{"a.txt", {'h', 'i'}}}, engine::ArchiveUse::Download, done);
  // The share sheet attaches a file of the downloads.
  zip.SaveArchive("Shared.mcpack", {{"a.txt", {'h', 'i'}}}, engine::ArchiveUse::Share, done);
  queue.Deliver(1);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[2].path, (temp / "Downloads/Shared.mcpack").string());
  EXPECT_EQ(answers[0].error, "");
  EXPECT_EQ(answers[0].path, (temp / "Downloads/Pack.mcpack").string());
  std::string error;
  const std::string bytes = ReadFileBytes(answers[0].path);
  auto files = platform_linux::UnzipInMemory({bytes.begin(), bytes.end()}, &error);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "a.txt");
  EXPECT_NE(answers[1].error, "");
  EXPECT_FALSE(std::filesystem::exists(temp / "Pack.mcpack"));
}

TEST(ReplaceFolder, SwapsTheWholeFolderInAndLeavesNothingBeside) {
  TempFolder temp;
  engine::Log log;
  platform_linux::PosixFiles files((temp / "cache").string(), log);
  const std::string target = (temp / "skin_packs/Pack").string();
  // Neither the target nor its parent skin_packs exists yet, so the first install has to create
  // both. An empty string means success.
  EXPECT_EQ(files.ReplaceFolder(target, {{"old.txt", {'1'}}, {"texts/en_US.lang", {'a'}}}), "");
  EXPECT_EQ(files.ReplaceFolder(target, {{"new.txt", {'2'}}, {"texts/en_US.lang", {'b'}}}), "");
  // The second list did not name old.txt, so the file must be gone: the folder is replaced, not
  // merged with the earlier one.
  EXPECT_FALSE(std::filesystem::exists(target + "/old.txt"));
  EXPECT_EQ(ReadFileBytes(target + "/new.txt"), "2");
  EXPECT_EQ(ReadFileBytes(target + "/texts/en_US.lang"), "b");
  // A name that leaves the folder fails the whole install and keeps the earlier copy.
  EXPECT_NE(files.ReplaceFolder(target, {{"../escape.txt", {'x'}}}), "");
  EXPECT_FALSE(std::filesystem::exists(temp / "skin_packs/escape.txt"));
  EXPECT_EQ(ReadFileBytes(target + "/new.txt"), "2");
  // A link in the folder's place is not followed.
  std::filesystem::create_directory(temp / "elsewhere");
  // Linked points to a folder outside skin_packs. The install must fail, and elsewhere must stay
  // empty, since a file there would mean the link was followed.
  std::filesystem::create_directory_symlink(temp / "elsewhere", temp / "skin_packs/Linked");
  EXPECT_NE(files.ReplaceFolder((temp / "skin_packs/Linked").string(), {{"a", {'x'}}}), "");
  EXPECT_TRUE(std::filesystem::is_empty(temp / "elsewhere"));
  int entries = 0;
  // Counts what is left after two installs that worked and two that failed, so leftovers of either
  // kind would raise the number.
  for (const auto& e : std::filesystem::directory_iterator(temp / "skin_packs")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2);  // Pack and Linked: no temporary folder left
}

}  // namespace
