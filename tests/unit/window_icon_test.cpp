// The window icon: a skin's head front, enlarged eight times, top row first.
#include <gtest/gtest.h>

#include "engine/png.h"
#include "platform/desktop/window_icon.h"
#include "tests/unit/temp_folder.h"

namespace {

std::string WritePng(const TempFolder& temp, const engine::Texture& image) {
  const std::vector<uint8_t> bytes = engine::EncodePng(image);
  return temp.Write("skin.png", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

TEST(WindowIcon, TheHeadFrontEnlargedWithItsTopRowFirst) {
  engine::Texture skin(64, 64);
  // Row 0 of the texture is the bottom: the head front's top-left pixel (8, 8) is row 55.
  skin.Pixels()[55 * 64 + 8] = {200, 10, 20, 255};
  skin.Pixels()[48 * 64 + 15] = {5, 6, 7, 0};     // its bottom-right, see-through in the skin
  skin.Pixels()[56 * 64 + 8] = {1, 255, 1, 255};  // the head's top face, not shown
  TempFolder temp;
  std::vector<uint8_t> icon = desktop::HeadIcon(WritePng(temp, skin));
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
  TempFolder temp;
  EXPECT_TRUE(desktop::HeadIcon(WritePng(temp, engine::Texture(16, 16))).empty());
}

}  // namespace
