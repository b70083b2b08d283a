// SkinImage blocks and PNG coding, and the image resource store.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/png.h"
#include "skin_model/skin_catalog.h"
#include "skin_model/skin_image.h"
#include "tests/unit/temp_folder.h"

namespace {

// Red takes the low byte of i and green the next, so colours differ for each i from 0 to 65535:
// Px(300) is {44, 1, 7, 255}, since 300 = 1 * 256 + 44.
engine::Color32 Px(int i) {
  return {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 7, 255};
}

// Fills the image in WriteAll's order, left to right and from the bottom row up, so a wrong row or
// column shows up as a wrong number.
skin_model::SkinImage Numbered(int w, int h) {
  skin_model::SkinImage image = skin_model::SkinImage::Create(w, h);
  std::vector<engine::Color32> all;
  for (int i = 0; i < w * h; ++i) all.push_back(Px(i));
  image.WriteAll(all);
  return image;
}

TEST(SkinImage, BlocksTravelBottomRowFirstFromTheBottomLeftOrigin) {
  skin_model::SkinImage image = Numbered(4, 3);  // pixel (x, y) holds Px(y * 4 + x)
  // In a row of 4, (1, 1) is pixel 1 * 4 + 1 = 5; the block then takes 6, skips to the row above
  // and ends with 9 and 10.
  EXPECT_EQ(image.ReadBlock(1, 1, 2, 2),
            (std::vector<engine::Color32>{Px(5), Px(6), Px(9), Px(10)}));
  image.WriteBlock(2, 0, 2, 1, std::vector<engine::Color32>{Px(100), Px(101)});
  EXPECT_EQ(image.ReadBlock(0, 0, 4, 1),
            (std::vector<engine::Color32>{Px(0), Px(1), Px(100), Px(101)}));
  // A read followed by a write of the same size copies exactly, alpha included.
  skin_model::SkinImage other = skin_model::SkinImage::Create(2, 2);
  // The clear and half-clear pixels carry colour on purpose: multiplying by alpha, or blanking
  // what is invisible, would change them.
  std::vector<engine::Color32> clear{{1, 2, 3, 0}, {4, 5, 6, 128}, {7, 8, 9, 255}, {0, 0, 0, 1}};
  other.WriteAll(clear);
  EXPECT_EQ(other.ReadAll(), clear);
}

TEST(SkinImage, PngRoundTripKeepsOrientationAndAlpha) {
  skin_model::SkinImage image = Numbered(64, 32);
  // A clear pixel that still has colour sits in the bottom-left corner, so the comparison below
  // catches both a flipped image and colour lost under zero alpha.
  image.WriteBlock(0, 0, 1, 1, std::vector<engine::Color32>{{9, 9, 9, 0}});
  std::vector<uint8_t> png = image.EncodePng();
  std::string error;
  auto decoded = engine::DecodePng(
      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Width(), 64);
  EXPECT_EQ(decoded->Height(), 32);
  EXPECT_EQ(decoded->Pixels(), image.Texture()->Pixels());
}

TEST(SkinImage, CopiesOfAHandleShareThePixels) {
  skin_model::SkinImage a = Numbered(2, 2);
  skin_model::SkinImage b = a;
  EXPECT_TRUE(a.SameImage(b));
  b.WriteBlock(0, 0, 1, 1, std::vector<engine::Color32>{{1, 1, 1, 1}});
  EXPECT_EQ(a.ReadBlock(0, 0, 1, 1)[0], (engine::Color32{1, 1, 1, 1}));
  EXPECT_FALSE(skin_model::SkinImage());
}

TEST(SkinImageDeathTest, ABlockOutsideTheImageStopsWithAMessage) {
  skin_model::SkinImage image = skin_model::SkinImage::Create(8, 8);
  // The block would reach 4 + 8 = 12 in an image 8 wide. The message is matched as a regular
  // expression, hence the escaped parentheses.
  EXPECT_DEATH(image.ReadBlock(4, 4, 8, 8), "ReadBlock block \\(4, 4, 8, 8\\)");
  // This block lies inside the image, but brings 3 colours for 2 * 2 = 4 pixels.
  EXPECT_DEATH(image.WriteBlock(0, 0, 2, 2, std::vector<engine::Color32>(3)), "WriteBlock");
}

class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root / "Skins");
    skin_model::SkinImage good = Numbered(64, 64);
    Write("Skins/1.png", good.EncodePng());
    // Starts with the real PNG signature, so a check of the first bytes alone would accept it and
    // only decoding can fail.
    std::string junk = "\x89PNG\r\n\x1a\nthis is not really a png";
    Write("Skins/2.png", std::vector<uint8_t>(junk.begin(), junk.end()));
    Write("Skins/3.png", {});
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a store reads it.
    std::ofstream(root / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Must stay above root: members are initialised in declaration order, and root takes its path
  // from temp.
  TempFolder temp;
  const std::filesystem::path root = temp.Path();
};

TEST_F(ResourceStoreTest, DecodesOnceAndServesTheSameImage) {
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  skin_model::SkinImage first = skin_model::SkinImage::LoadResource(store, "Skins/1");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first.PointFiltering());
  EXPECT_TRUE(first.SameImage(skin_model::SkinImage::LoadResource(store, "Skins/1")));
}

TEST_F(ResourceStoreTest, MissingAndUndecodableNamesGiveNoImageAndAReason) {
  engine::ResourceStore store(root.string(), skin_catalog::IsSkinResource);
  // In turn: a name with no file, a file with a PNG signature but no image, and an empty file.
  for (const char* name : {"Skins/0", "Skins/2", "Skins/3"}) {
    std::string error;
    EXPECT_FALSE(skin_model::SkinImage::LoadResource(store, name, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
