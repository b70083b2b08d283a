// The own skin on its own, from bytes in memory, with no main screen around it: a file of either
// skin size is taken under its name as one line, and a file refused says why and leaves the skin
// taken before it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/png.h"
#include "main_screen/own_skin.h"

namespace {

std::string Png(int width, int height, engine::Color32 colour) {
  engine::Texture image(width, height);
  std::fill(image.Pixels().begin(), image.Pixels().end(), colour);
  const std::vector<uint8_t> png = engine::EncodePng(image);
  return {png.begin(), png.end()};
}

constexpr engine::Color32 GREEN{80, 128, 48, 255};

TEST(OwnSkin, EitherSkinSizeIsTakenUnderItsFileNameAsOneLine) {
  const struct {
    int height;
    const char* file;
    const char* name;
  } cases[] = {
      {64, "/home/player/skins/Red Fox.v2.png", "Red Fox.v2"},
      {32, "old\tskin\n.png", "oldskin"},
      {64, ".png", ".png"},  // a name that is all extension keeps it
  };
  for (const auto& c : cases) {
    main_screen::OwnSkin own;
    EXPECT_EQ(own.Take(c.file, Png(64, c.height, GREEN), ""), "") << c.file;
    ASSERT_TRUE(own.Image()) << c.file;
    EXPECT_EQ(own.Image().Height(), c.height);
    EXPECT_EQ(own.Image().ReadAll().front(), GREEN);
    EXPECT_EQ(own.Name(), c.name);
  }
}

TEST(OwnSkin, ARefusedFileSaysWhyAndLeavesTheSkinTakenBefore) {
  main_screen::OwnSkin own;
  EXPECT_FALSE(own.Image()) << "none before a file";
  ASSERT_EQ(own.Take("mine.png", Png(64, 64, GREEN), ""), "");
  const std::string png = Png(64, 64, GREEN);
  const struct {
    std::string bytes, readError, why;
  } cases[] = {
      {"", "", "The file is empty."},
      {png + std::string(main_screen::OwnSkin::MAX_FILE_BYTES, '\0'), "", "The file is over 1 MB."},
      {"not a picture", "", "It is not a PNG image."},
      {Png(64, 48, GREEN), "", "It is 64×48, not 64×64 or 64×32."},
      {png.substr(0, 40), "", "The PNG image is damaged."},
      {png, "It is a folder, not a file.", "It is a folder, not a file."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(own.Take("other.png", c.bytes, c.readError), c.why);
    EXPECT_EQ(own.Name(), "mine") << c.why;
    EXPECT_EQ(own.Image().Height(), 64);
  }
}

}  // namespace
