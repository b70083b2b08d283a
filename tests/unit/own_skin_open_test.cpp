// A player's skin file handed to the app (a drop, --open, the page's picker): it waits while the
// main screen is not up, opens at the first frame once it is (waking a still app), shows under
// its name without looking up any catalog image, and the More panel's Open skin asks the picker.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/png.h"
#include "main_scene_fixture.h"

namespace {

std::string SkinPng(int width, int height) {
  engine::Texture image(width, height);
  std::fill(image.Pixels().begin(), image.Pixels().end(), engine::Color32{80, 128, 48, 255});
  const std::vector<uint8_t> png = engine::EncodePng(image);
  return {png.begin(), png.end()};
}

std::string ViewerLabel(engine::Engine& e) {
  return e.CurrentScene()->Find("characterShow/label")->GetComponent<engine::Text>()->text;
}

bool LogMentions(const engine::Log& log, const std::string& text) {
  return std::any_of(log.Lines().begin(), log.Lines().end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(SkinFileOpener, AFileGivenOnTheWelcomeScreenOpensOnceTheMainScreenHasStarted) {
  testing_services::TestEngine te(PW_ASSET_DIR);
  ASSERT_TRUE(te.app.Start());
  te.app.OpenSkinFile({"/home/player/skins/Red Fox.v2.png", SkinPng(64, 32), ""});
  te.Frames(30);
  EXPECT_EQ(te.engine.CurrentScene()->Name(), "Welcome");

  ASSERT_TRUE(te.engine.LoadScene("Main"));
  te.Frames(1);  // the scene is replaced at the end of this frame
  auto* manager = te.engine.CurrentScene()
                      ->Find("SceneMainManager")
                      ->GetComponent<main_screen::SceneMainManager>();
  EXPECT_EQ(manager->currentSkinId, 0) << "not before the main screen's start-up has run";
  te.Frames(2);
  EXPECT_EQ(manager->currentSkinId, main_screen::SceneMainManager::OWN_SKIN_ID);
  EXPECT_TRUE(te.engine.CurrentScene()->Find("panelShow")->ActiveInHierarchy());
  EXPECT_EQ(ViewerLabel(te.engine), "Red Fox.v2");
  EXPECT_FALSE(LogMentions(te.engine.GetLog(), "Skins/-1"));
}

struct OwnSkinFile : MainSceneFixture {
  void SetUp() override { Open(); }
};

TEST_F(OwnSkinFile, ADropOnTheStillMainScreenWakesItAndTheLastFileGivenWins) {
  for (int i = 0; i < 600 && te.app.NeedsFrame(1.f / 60); ++i) te.Frames(1);
  ASSERT_FALSE(te.app.NeedsFrame(1.f / 60)) << "the screen settles";
  te.app.OpenSkinFile({"first.png", SkinPng(64, 64), ""});
  te.app.OpenSkinFile({"second.png", SkinPng(64, 64), ""});
  EXPECT_TRUE(te.app.NeedsFrame(1.f / 60)) << "a waiting file asks for a frame";
  te.Frames(1);
  EXPECT_EQ(ViewerLabel(e), "second");
  EXPECT_EQ(m->currentSkinId, main_screen::SceneMainManager::OWN_SKIN_ID);
  te.Frames(1);
  EXPECT_EQ(ViewerLabel(e), "second") << "the replaced file never opens";
  EXPECT_FALSE(LogMentions(e.GetLog(), "Skins/-1"));
}

TEST_F(OwnSkinFile, AFileThatCannotBeReadGivesItsReasonAndLeavesTheViewerAsItWas) {
  m->ShowSkin(4);
  e.GetLog().TakeNew();
  // A name may hold any byte but "/" and NUL: its refusal is still one line of the log.
  te.app.OpenSkinFile({"a\nfolder\r\x1b[2J.png", "", "It is a folder, not a file."});
  te.Frames(1);
  const std::vector<std::string> lines = e.GetLog().TakeNew();
  ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("a\\x0afolder\\x0d\\x1b[2J.png"), std::string::npos) << lines[0];
  EXPECT_TRUE(Shown("panelAlert"));
  EXPECT_EQ(Get<engine::Text>("panelAlert/line2").text, "It is a folder, not a file.");
  EXPECT_EQ(m->currentSkinId, 4);
  EXPECT_EQ(ViewerLabel(e), "# 5");
}

TEST_F(OwnSkinFile, OpenSkinClosesTheMorePanelAndOpensThePicker) {
  Press("ButtonMorePressed");
  ASSERT_TRUE(Shown("panelMore/ButtonOpenSkinPressed"));
  Press("panelMore/ButtonOpenSkinPressed");
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(te.picker.picks, 1);
}

struct NoPicker : MainSceneFixture {
  void SetUp() override {
    te.picker.available = false;
    Open();
  }
};

TEST_F(NoPicker, HidesOpenSkin) {
  Press("ButtonMorePressed");
  EXPECT_TRUE(Shown("panelMore"));
  EXPECT_FALSE(Shown("panelMore/ButtonOpenSkinPressed"));
}

}  // namespace
