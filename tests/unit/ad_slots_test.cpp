// The main screen's ad slots on their own, over scripted ad networks, with no main screen around
// them: the three slots made and asked for their first ads, the Save button's spacing and its
// clock, the back key's ad that leaves that clock alone, and a closed ad that asks for the next.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/ad_ids.h"
#include "main_screen/ad_slots.h"
#include "scene_helpers.h"
#include "service_stand_ins.h"

namespace {

// Hands out scripted slots and keeps each by its unit id.
class StandInNetwork : public engine::MobileAds {
 public:
  void Initialize(engine::Reply<>) override {}
  std::unique_ptr<engine::BannerView> CreateBanner(const std::string& unit, engine::AdSize,
                                                   engine::AdPosition) override {
    auto banner = std::make_unique<stand_ins::ScriptedBanner>();
    banners[unit] = banner.get();
    return banner;
  }
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& unit) override {
    auto slot = std::make_unique<stand_ins::ScriptedInterstitial>();
    interstitials[unit] = slot.get();
    return slot;
  }
  std::map<std::string, stand_ins::ScriptedBanner*> banners;
  std::map<std::string, stand_ins::ScriptedInterstitial*> interstitials;
};

struct AdSlotsTest : ::testing::Test {
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  StandInNetwork network;
  stand_ins::ScriptedVideo video;
  main_screen::AdSlots slots;
  const ads::AdIds ids{engine::Settings{}};
  int savePanels = 0, exitPanels = 0;  // how often each panel was opened

  void SetUp() override {
    te.engine.GetServices().mobileAds = &network;
    te.engine.GetServices().videoAds = &video;
    slots.Attach(
        te.engine, [this] { ++savePanels; }, [this] { ++exitPanels; });
    slots.SetUpBanner();
    slots.SetUpSaveInterstitial();
    slots.SetUpExitInterstitial();
    slots.lastAdTime = main_screen::AdSlots::NO_AD_YET;  // as the screen's start-up sets it
  }
  stand_ins::ScriptedInterstitial& Slot(const std::string& unit) {
    return *network.interstitials.at(unit);
  }
};

TEST_F(AdSlotsTest, SetUpMakesTheThreeSlotsEachAskedOnceAndNoAdHoldsTheFirstSave) {
  EXPECT_EQ(network.banners.at(ids.BANNER_ID)->loads, 1);
  for (const std::string& unit : {ids.SAVE_INTERSTITIAL_ID, ids.EXIT_INTERSTITIAL_ID})
    EXPECT_EQ(Slot(unit).loads, 1) << unit;
  EXPECT_EQ(network.banners.size() + network.interstitials.size(), 3u);
  te.Frames(1, 5);  // the clock starts near 0, far less than the spacing after NO_AD_YET
  Slot(ids.SAVE_INTERSTITIAL_ID).loaded = true;
  slots.OpenSavePanel();
  EXPECT_EQ(Slot(ids.SAVE_INTERSTITIAL_ID).shows, 1);
  EXPECT_EQ(savePanels, 0) << "the panel waits for the ad";
}

// The Save ad: shown when due and there, the clock set as it shows; the panel at its end.
TEST_F(AdSlotsTest, TheSaveAdKeepsItsSpacingAndItsEndOpensThePanel) {
  stand_ins::ScriptedInterstitial& save = Slot(ids.SAVE_INTERSTITIAL_ID);
  te.Frames(1, 200);
  const double first = te.engine.GetClock().frameClock;
  video.ready = true;
  slots.OpenSavePanel();
  ASSERT_EQ(video.shown.size(), 1u) << "no interstitial loaded: the video";
  EXPECT_EQ(slots.lastAdTime, first);
  video.shown[0](engine::ShowResult::Skipped);
  EXPECT_EQ(savePanels, 0) << "the answer comes in the next frame";
  te.Frames(1, 60);
  EXPECT_EQ(savePanels, 1);

  save.loaded = true;
  slots.OpenSavePanel();  // 60 s later: too soon, the panel at once
  EXPECT_EQ(savePanels, 2);
  EXPECT_EQ(save.shows, 0);
  EXPECT_EQ(slots.lastAdTime, first);
  te.Frames(1, 60.5f);
  slots.OpenSavePanel();
  EXPECT_EQ(save.shows, 1) << "past the spacing the loaded interstitial wins over the video";
  EXPECT_EQ(video.shown.size(), 1u);
  EXPECT_EQ(slots.lastAdTime, te.engine.GetClock().frameClock);
  slots.OnSaveInterstitialClosed();
  EXPECT_EQ(savePanels, 3);
  EXPECT_EQ(save.loads, 2) << "the closed slot asked for its next ad";
}

// The back key's ad: the interstitial, else the video, else the panel; no spacing, no clock.
TEST_F(AdSlotsTest, TheExitAdHasNoSpacingAndLeavesTheSaveClockAlone) {
  stand_ins::ScriptedInterstitial& exit = Slot(ids.EXIT_INTERSTITIAL_ID);
  slots.OpenExitPanel();
  EXPECT_EQ(exitPanels, 1) << "no ad: the panel at once";
  exit.loaded = video.ready = true;
  slots.OpenExitPanel();
  slots.OpenExitPanel();
  EXPECT_EQ(exit.shows, 2);
  EXPECT_TRUE(video.shown.empty());
  slots.OnExitInterstitialClosed();
  EXPECT_EQ(exitPanels, 2);
  EXPECT_EQ(exit.loads, 2);
  exit.loaded = false;
  slots.OpenExitPanel();
  ASSERT_EQ(video.shown.size(), 1u);
  video.shown[0](engine::ShowResult::Failed);
  te.Frames(1);
  EXPECT_EQ(exitPanels, 3);
  EXPECT_EQ(slots.lastAdTime, main_screen::AdSlots::NO_AD_YET);
  EXPECT_EQ(savePanels, 0);
}

}  // namespace
