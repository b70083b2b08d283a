// The More panel through the real Main scene: opened from the grid and the viewer, closed, and
// its web-page button.
#include <gtest/gtest.h>

#include "main_scene_fixture.h"

namespace {

using testing_services::OneShot;

struct MorePanel : MainSceneFixture {
  void SetUp() override { Open(); }
};

TEST_F(MorePanel, OpensFromTheGridAndTheViewerAndClosesEachTimeWithAClick) {
  EXPECT_FALSE(Shown("panelMore"));
  Press("ButtonMorePressed");
  EXPECT_TRUE(Shown("panelMore"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  Press("ButtonClosePanelMorePressed");
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});

  m->ShowSkin(5);
  TakeSounds();
  Press("ButtonMorePressed");
  EXPECT_TRUE(Shown("panelMore"));
  EXPECT_TRUE(Shown("panelShow")) << "the viewer stays under the panel";
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
}

TEST_F(MorePanel, TheWebPageButtonClosesThePanelAndOpensTheGamesPageWithTheSkinsAddress) {
  m->ShowSkin(0);
  Press("ButtonMorePressed");
  TakeSounds();
  Press("ButtonSaveMCPCPressed");
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  // Id 0 is the digit 0 (the viewer shows it as # 1), and the address is not percent-encoded.
  EXPECT_EQ(te.links.opened,
            std::vector<std::string>{"https://www.minecraft.net/en-us/profile/skin/remote?url="
                                     "https://pebblewick.app/pebblewick/skins/girls/0.png"});
}

}  // namespace
