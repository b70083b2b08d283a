// The back key on the main screen by each state of the ads, with the house networks under the
// test's control: the exit interstitial when it is loaded (also over an open exit panel), else a
// video when one is ready, else the exit panel at once; none of it touches the save ad's clock.
#include <gtest/gtest.h>

#include <string>

#include "ads_fixture.h"
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

namespace {

constexpr float FRAME = 1.f / 60;

struct ExitFlow : ::testing::Test, AdsApp {
  ExitFlow() : AdsApp(ads::HousePacing::Scripted) {}
  main_screen::SceneMainManager* m = nullptr;

  void SetUp() override {
    ASSERT_TRUE(te.engine.LoadSceneNow("Main"));
    te.Frames(1, FRAME);
    m = Find("SceneMainManager")->GetComponent<main_screen::SceneMainManager>();
    te.audio.played.clear();
  }
  void Back() {
    te.engine.GetInput().KeyDown(engine::Key::Escape);
    te.Frames(1, FRAME);
  }
  void LoadExitAd() {
    ASSERT_EQ(mobile->FinishLoad(ids.EXIT_INTERSTITIAL_ID, true), 1);
    te.Frames(1, FRAME);
  }
};

TEST_F(ExitFlow, ALoadedInterstitialShowsAndTheExitPanelOpensWhenItCloses) {
  LoadExitAd();
  Back();
  EXPECT_TRUE(Shown("houseInterstitial"));
  EXPECT_FALSE(Shown("panelExit")) << "the panel waits for the ad";
  Press("HouseAdCard.Close", FRAME);
  EXPECT_TRUE(Shown("panelExit"));

  LoadExitAd();  // the close asked for the next one
  Back();
  EXPECT_TRUE(Shown("houseInterstitial")) << "an open exit panel does not hold the ad back";
  Press("HouseAdCard.Close", FRAME);
  EXPECT_TRUE(Shown("panelExit"));
  EXPECT_TRUE(te.audio.played.empty()) << "the back key plays no click";
  EXPECT_EQ(m->adSlots.lastAdTime, -9999);
}

TEST_F(ExitFlow, TheInterstitialWinsOverAReadyVideo) {
  LoadExitAd();
  video->SetReady(true);
  Back();
  EXPECT_TRUE(Shown("houseInterstitial"));
  EXPECT_FALSE(video->Showing());
}

class ExitVideo : public ExitFlow, public ::testing::WithParamInterface<engine::ShowResult> {};

TEST_P(ExitVideo, WithoutAnInterstitialAReadyVideoPlaysAndAnyOutcomeOpensThePanel) {
  video->SetReady(true);
  Back();
  ASSERT_TRUE(video->Showing());
  EXPECT_FALSE(Shown("panelExit"));
  ASSERT_TRUE(video->EndShown(GetParam()));
  te.Frames(1, FRAME);
  EXPECT_TRUE(Shown("panelExit"));
  EXPECT_EQ(m->adSlots.lastAdTime, -9999);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ExitVideo,
                         ::testing::Values(engine::ShowResult::Finished,
                                           engine::ShowResult::Skipped,
                                           engine::ShowResult::Failed));

TEST_F(ExitFlow, WithNeitherTheExitPanelOpensInTheSameFrameAndStaysOpen) {
  ASSERT_EQ(mobile->FinishLoad(ids.EXIT_INTERSTITIAL_ID, false), 1);
  Back();
  EXPECT_TRUE(Shown("panelExit"));
  EXPECT_FALSE(Shown("houseInterstitial"));
  Back();
  EXPECT_TRUE(Shown("panelExit"));
}

TEST_F(ExitFlow, ExitAdsAndSaveAdsDoNotHoldEachOtherBack) {
  ASSERT_EQ(mobile->FinishLoad(ids.SAVE_INTERSTITIAL_ID, true), 1);
  LoadExitAd();
  m->ShowSkin(3);
  m->ButtonSavePressed();  // a save ad now sets the clock
  ASSERT_TRUE(Shown("houseInterstitial"));
  Press("HouseAdCard.Close", FRAME);
  const float saveAdTime = m->adSlots.lastAdTime;
  ASSERT_GT(saveAdTime, 0);
  m->ButtonClosePanelSavePressed();
  te.Frames(1, FRAME);

  Back();
  EXPECT_TRUE(Shown("houseInterstitial")) << "a recent save ad does not hold the exit ad back";
  Press("HouseAdCard.Close", FRAME);
  EXPECT_EQ(m->adSlots.lastAdTime, saveAdTime) << "and the exit ad leaves the clock alone";
}

}  // namespace
