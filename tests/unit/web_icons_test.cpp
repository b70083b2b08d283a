// The web page's icon: the skin's face over the bar colour, its second layer on top where it is
// opaque, scaled by whole pixels and centred inside a launcher's round mask.
#include "tools/web_icons/face_icon.h"

#include <gtest/gtest.h>

namespace {

engine::Color32& At(engine::Texture& t, int u, int v) {
  return t.Pixels()[static_cast<size_t>((t.Height() - 1 - v) * t.Width() + u)];
}

TEST(WebIcons, TheFaceWithItsSecondLayerFillsTheMiddle) {
  engine::Texture skin(64, 64);
  for (int v = 8; v < 16; ++v)
    for (int u = 8; u < 16; ++u) At(skin, u, v) = {200, 100, 50, 255};
  At(skin, 40, 8) = {0, 0, 255, 255};  // second layer over the face's top-left pixel
  At(skin, 41, 8) = {0, 255, 0, 10};   // almost clear: not drawn
  std::string error;
  std::optional<engine::Texture> icon = web_icons::FaceIcon(skin, 192, error);
  ASSERT_TRUE(icon) << error;
  ASSERT_EQ(icon->Width(), 192);
  const int scale = 13, origin = (192 - 8 * scale) / 2;
  const engine::Color32 background = At(*icon, 0, 0);
  EXPECT_EQ(background.a, 255);
  EXPECT_EQ(At(*icon, origin - 1, origin), background);
  EXPECT_EQ(At(*icon, origin, origin), (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(At(*icon, origin + scale - 1, origin + scale - 1), (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(At(*icon, origin + scale, origin), (engine::Color32{200, 100, 50, 255}));
  EXPECT_EQ(At(*icon, origin + 8 * scale - 1, origin + 8 * scale - 1),
            (engine::Color32{200, 100, 50, 255}));
  EXPECT_EQ(At(*icon, origin + 8 * scale, origin + 8 * scale), background);
}

TEST(WebIcons, ALegacySkinWorksAndOtherSizesAreRefused) {
  std::string error;
  EXPECT_TRUE(web_icons::FaceIcon(engine::Texture(64, 32), 512, error));
  EXPECT_FALSE(web_icons::FaceIcon(engine::Texture(32, 32), 512, error));
  EXPECT_NE(error.find("32 x 32"), std::string::npos);
}

}  // namespace
