// The window icon: a skin's head front, enlarged eight times, top row first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/png.h"
#include "platform/desktop/window_icon.h"

namespace {

std::string WritePng(const std::string& name, const engine::Texture& image) {
  auto path = (std::filesystem::temp_directory_path() / name).string();
  std::vector<uint8_t> bytes = engine::EncodePng(image);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(WindowIcon, TheHeadFrontEnlargedWithItsTopRowFirst) {
  engine::Texture skin(64, 64);
  // Row 0 of the texture is the bottom: the head front's top-left pixel (8, 8) is row 55.
  skin.Pixels()[55 * 64 + 8] = {200, 10, 20, 255};
  skin.Pixels()[48 * 64 + 15] = {5, 6, 7, 0};     // its bottom-right, see-through in the skin
  skin.Pixels()[56 * 64 + 8] = {1, 255, 1, 255};  // the head's top face, not shown
  std::vector<uint8_t> icon = desktop::HeadIcon(WritePng("pw-icon-skin.png", skin));
  ASSERT_EQ(icon.size(), 64u * 64 * 4);
  auto at = [&](int x, int y) {
    const uint8_t* p = &icon[(y * 64 + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{200, 10, 20, 255}));
  EXPECT_EQ(at(7, 7), (std::vector<int>{200, 10, 20, 255}));
  EXPECT_EQ(at(8, 0), (std::vector<int>{0, 0, 0, 255}));
  EXPECT_EQ(at(63, 63), (std::vector<int>{5, 6, 7, 255})) << "an icon is opaque";
}

TEST(WindowIcon, NoIconFromWhatIsNoSkin) {
  EXPECT_TRUE(desktop::HeadIcon("/nonexistent/skin.png").empty());
  EXPECT_TRUE(desktop::HeadIcon(WritePng("pw-icon-small.png", engine::Texture(16, 16))).empty());
}

}  // namespace
