// The resource store facing damaged asset folders: only regular files are read, a PNG's size is
// checked from its header before decoding, and a refused image is never kept.
#include "engine/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/png.h"
#include "skin_model/skin_catalog.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A valid PNG of the given size. The tests look at its dimensions and whether it decodes, not at
// its pixels.
std::vector<uint8_t> Png(int w, int h) { return engine::EncodePng(engine::Texture(w, h)); }

class DamagedAssets : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "Skins");
    fs::create_directories(root / "Pictures");
  }
  // The name is relative to the root and its folder must exist already, since ofstream creates no
  // folders and would fail without a word; hence the two made in SetUp.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(root / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // The lookup's reason, after checking that it names the file.
  std::string Refusal(engine::ResourceStore& store, const std::string& name) {
    // The store is asked without the ".png", but the message must begin with the full path
    // including it. Finding that prefix with rfind at position 0 is a starts-with test. The text
    // is returned as a copy, so it does not depend on the store's entry.
    const engine::ImageLookup& found = store.Image(name);
    EXPECT_FALSE(found.image) << name;
    EXPECT_EQ(found.error.rfind((root / (name + ".png")).string() + ": ", 0), 0u) << found.error;
    return found.error;
  }
  TempFolder temp;
  // Must stay below temp: members are initialised in the order they are declared, and this one
  // reads the folder's path.
  const fs::path root = temp.Path();
};

TEST_F(DamagedAssets, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo((root / "Skins/6.png").c_str(), 0600), 0);  // opening it would wait for ever
  fs::create_symlink("/dev/zero", root / "Skins/7.png");       // reading it would never end
  fs::create_directory(root / "Skins/0.png");
  Write("Skins/1.png", Png(64, 64));
  // Unlike the link to /dev/zero above, this one leads to a regular file. What the link points at
  // decides, not the link itself.
  fs::create_symlink(root / "Skins/1.png", root / "Skins/2.png");
  // The predicate tells the store which names are skins and so must have a skin's exact size;
  // other images have looser bounds.
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  EXPECT_NE(Refusal(store, "Skins/6").find("a FIFO, not a regular file"), std::string::npos);
  EXPECT_NE(Refusal(store, "Skins/7").find("a device, not a regular file"), std::string::npos);
  EXPECT_NE(Refusal(store, "Skins/0").find("a folder, not a regular file"), std::string::npos);
  EXPECT_NE(Refusal(store, "Skins/3").find("No such file or directory"), std::string::npos);
  EXPECT_TRUE(store.Image("Skins/2").image) << "a link to a regular file is read";
}

TEST_F(DamagedAssets, SizesAreCheckedFromTheHeaderAndRefusedImagesAreNotKept) {
  // The column shown says whether the store hands the image out. EmptySkin is held to the skin
  // sizes although it lies outside Skins/, while the banner passes at 720×150 and a picture 2049
  // wide does not.
  struct Case {
    const char* name;
    int w, h;
    bool shown;
  } cases[] = {
      {"Skins/0", 64, 64, true},           {"Skins/1", 64, 32, true},
      {"Skins/2", 128, 128, false},        {"Skins/3", 32, 64, false},
      {"Skins/4", 64, 65, false},          {"EmptySkin", 32, 32, false},
      {"Pictures/banner", 720, 150, true}, {"Pictures/huge", 2049, 16, false},
  };
  for (const Case& c : cases) Write(std::string(c.name) + ".png", Png(c.w, c.h));
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.shown) {
      ASSERT_TRUE(store.Image(c.name).image) << store.Image(c.name).error;
      EXPECT_EQ(store.Image(c.name).image->Width(), c.w);
      continue;
    }
    // The message gives width before height, so 32×64 and 64×32 cannot be confused.
    const std::string size = std::to_string(c.w) + "×" + std::to_string(c.h);
    EXPECT_NE(Refusal(store, c.name).find("it is " + size), std::string::npos);
  }
}

TEST_F(DamagedAssets, AGiantSkinIsRefusedWithoutDecodingIt) {
  // The header claims 8192×8192 over the pixel data of a 64×64 image: decoding would fail with a
  // decoder error, so the size refusal shows the pixels were never looked at.
  std::vector<uint8_t> png = Png(64, 64);
  // In a PNG the width starts at byte 16, after 8 bytes of signature, 4 of chunk length and 4 of
  // chunk type, and the height at byte 20. Both are big-endian, so 64 is 00 00 00 40 and becomes
  // 00 00 20 00. The header's checksum is left stale, so this also needs the size to be judged
  // before the checksum.
  for (int at : {16, 20}) {
    png[at + 2] = 0x20;  // 0x2000 = 8192
    png[at + 3] = 0x00;
  }
  Write("Skins/5.png", png);
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  EXPECT_NE(Refusal(store, "Skins/5").find("it is 8192×8192, a skin is 64×64 or 64×32"),
            std::string::npos);
}

TEST_F(DamagedAssets, DamagedFilesSayWhy) {
  Write("Skins/0.png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  std::vector<uint8_t> png = Png(64, 64);
  // Cutting the end off keeps the signature, so the message must be about missing data and not
  // about a wrong format.
  png.resize(png.size() / 2);
  Write("Skins/1.png", png);
  // An empty file exists and is regular, so it is refused for its content, with the same words as
  // a wrong signature.
  Write("Skins/2.png", {});
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  EXPECT_NE(Refusal(store, "Skins/0").find(": not a PNG"), std::string::npos);
  EXPECT_NE(Refusal(store, "Skins/1").find("truncated"), std::string::npos);
  EXPECT_NE(Refusal(store, "Skins/2").find(": not a PNG"), std::string::npos);
}

TEST_F(DamagedAssets, FilesAreReadUpToTheirLimit) {
  // 1,048,577 bytes, one more than 1 MiB.
  Write("big.bin", std::vector<uint8_t>((1 << 20) + 1, 'x'));
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  std::string error;
  EXPECT_EQ(store.ReadFile("big.bin", &error).size(), (1u << 20) + 1);
  EXPECT_TRUE(error.empty()) << error;
  // A file over the limit gives nothing at all, not its first 1 MiB. The error text is what tells
  // this result from an empty file.
  EXPECT_TRUE(store.ReadFile("big.bin", &error, 1 << 20).empty());
  EXPECT_NE(error.find("larger than the 1 MiB"), std::string::npos) << error;
}

}  // namespace
