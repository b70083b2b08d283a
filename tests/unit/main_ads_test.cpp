// The main screen's ad slots through its real scene, with the house networks under the test's
// control: the three slots made at start-up, the reload in the close handler that opens the
// panel, a failed load that is not asked again, and the room the layout makes for a banner.
#include <gtest/gtest.h>

#include <string>

#include "ads_fixture.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "scenes/theme.h"

namespace {

constexpr float FRAME = 1.f / 60;

struct MainAds : ::testing::Test, AdsApp {
  MainAds() : AdsApp(ads::HousePacing::Scripted) {}
  main_screen::SceneMainManager* m = nullptr;

  void SetUp() override {
    ASSERT_TRUE(te.engine.LoadSceneNow("Main"));
    te.Frames(1, FRAME);
    m = Find("SceneMainManager")->GetComponent<main_screen::SceneMainManager>();
  }
  float Top(const std::string& path) {
    return Find(path)->GetComponent<engine::Widget>()->CanvasRect().y;
  }
};

TEST_F(MainAds, StartUpMakesTheThreeSlotsAsksEachForAnAdAndResetsTheAdClock) {
  for (const std::string& unit :
       {ids.BANNER_ID, ids.SAVE_INTERSTITIAL_ID, ids.EXIT_INTERSTITIAL_ID})
    EXPECT_EQ(mobile->FinishLoad(unit, true), 1) << unit << " was asked for its first ad";
  EXPECT_EQ(mobile->Count(ids.WELCOME_INTERSTITIAL_ID), 0);
  EXPECT_EQ(m->adSlots.lastAdTime, -9999);
  te.Frames(1, FRAME);
  EXPECT_TRUE(m->adSlots.saveInterstitial->IsLoaded());
  EXPECT_TRUE(m->adSlots.exitInterstitial->IsLoaded());
  EXPECT_EQ(m->adSlots.bannerView->StripHeight(), ads::BANNER_STRIP_HEIGHT);
}

struct SlotCase {
  const char* name;
  bool save;
};

class ClosedSlot : public MainAds, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ClosedSlot, AsksForTheNextAdAndOpensItsPanelInOneCall) {
  const bool save = GetParam().save;
  // Stand-ins for the panels, so that the handler's effect is seen on its own.
  engine::Object& panel = te.engine.CurrentScene()->CreateObject("panelStandIn");
  panel.SetActive(false);
  (save ? m->panelSave : m->panelExit) = &panel;
  const std::string& unit = save ? ids.SAVE_INTERSTITIAL_ID : ids.EXIT_INTERSTITIAL_ID;
  engine::InterstitialAd& slot = save ? *m->adSlots.saveInterstitial : *m->adSlots.exitInterstitial;
  ASSERT_EQ(mobile->FinishLoad(unit, true), 1);
  te.Frames(1, FRAME);
  ASSERT_TRUE(slot.IsLoaded());
  slot.Show();
  ASSERT_TRUE(Shown("houseInterstitial"));
  Press("HouseAdCard.Close", FRAME);  // the closed event reaches the handler in this frame
  EXPECT_FALSE(Shown("houseInterstitial"));
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(mobile->FinishLoad(unit, true), 1) << "the same slot was asked for its next ad";
  EXPECT_EQ(m->adSlots.lastAdTime, -9999) << "the close handlers leave the ad clock alone";
}

INSTANTIATE_TEST_SUITE_P(Main, ClosedSlot,
                         ::testing::Values(SlotCase{"Save", true}, SlotCase{"Exit", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainAds, AFailedLoadIsNotAskedForAgain) {
  ASSERT_EQ(mobile->FinishLoad(ids.SAVE_INTERSTITIAL_ID, false), 1);
  te.Frames(600, FRAME);
  EXPECT_FALSE(m->adSlots.saveInterstitial->IsLoaded());
  EXPECT_EQ(mobile->FinishLoad(ids.SAVE_INTERSTITIAL_ID, true), 0) << "no load is waiting";
}

TEST_F(MainAds, AShownBannerLiftsTheBarsAndThePictureAboveItsStrip) {
  const float barTop = engine::Canvas::HEIGHT - scenes::theme::BOTTOM_BAR_HEIGHT;
  ASSERT_EQ(Top("panelIndex/bar"), barTop);
  const float next = Top("ButtonNextPressed"), favorite = Top("ButtonAddFavoritePressed");
  engine::Camera& camera = *te.engine.CurrentScene()->MainCamera();
  std::vector<float> before;
  for (skin_model::Character* figure : m->characters)
    before.push_back(camera.WorldToCanvas(figure->GetTransform().Position()).y);

  ASSERT_EQ(mobile->FinishLoad(ids.BANNER_ID, true), 1);
  te.Frames(1, FRAME);
  ASSERT_TRUE(Shown("houseBanner"));
  const float strip = ads::BANNER_STRIP_HEIGHT;
  EXPECT_EQ(Top("panelIndex/bar"), barTop - strip);
  EXPECT_EQ(Top("panelShow/bar"), barTop - strip);
  EXPECT_EQ(Top("ButtonNextPressed"), next - strip);
  EXPECT_EQ(Top("ButtonAddFavoritePressed"), favorite) << "a bar's button near the top stays";
  // The picture between the title bar and the bars is squeezed into the space above the strip.
  const float top = scenes::theme::TITLE_BAR_HEIGHT;
  const float k = (barTop - strip - top) / (barTop - top);
  for (size_t i = 0; i < m->characters.size(); ++i) {
    const float y = camera.WorldToCanvas(m->characters[i]->GetTransform().Position()).y;
    EXPECT_NEAR(y, top + k * (before[i] - top), 3) << "characters[" << i << "]";
  }
}

// A panel over the screen lies over the banner too: drawn in front of it (so its dim darkens
// the banner as it does the rest) and taking the presses aimed at it.
TEST_F(MainAds, EveryPanelLiesOverTheBannerAndTakesItsPresses) {
  ASSERT_EQ(mobile->FinishLoad(ids.BANNER_ID, true), 1);
  te.Frames(1, FRAME);
  ASSERT_TRUE(Shown("houseBanner"));
  engine::Engine& e = te.engine;
  const engine::Rect strip = Find("houseBanner")->GetComponent<engine::Widget>()->CanvasRect();
  const engine::Vec2 middle =
      e.GetCanvas().CanvasToScreen({strip.x + strip.w / 2, strip.y + strip.h / 2});
  auto front = [&] {
    const std::vector<engine::Widget*> hits = e.GetEvents().RaycastAll(middle);
    return hits.empty() ? nullptr : &hits.front()->GetObject();
  };
  auto within = [](const engine::Object* o, const engine::Object& panel) {
    for (; o; o = o->Parent())
      if (o == &panel) return true;
    return false;
  };
  ASSERT_TRUE(front());
  EXPECT_EQ(front()->Name(), "houseBanner") << "nothing over it";
  for (const char* panel : {"panelFavorite", "panelSaveAndroid", "panelReportSkin", "panelMore",
                            "panelAbout", "panelKeys", "panelGuidelineIOS", "panelRate",
                            "panelWaiting", "panelAlert", "panelExit", "dialog"}) {
    Find(panel)->SetActive(true);
    EXPECT_TRUE(within(front(), *Find(panel))) << panel << ": " << (front() ? front()->Path() : "");
    Find(panel)->SetActive(false);
  }
  EXPECT_EQ(front()->Name(), "houseBanner");
}

TEST(MainWithoutAds, KeepsTheSceneLayoutWhenNoBannerEverShows) {
  testing_services::TestEngine te{PW_ASSET_DIR};
  ASSERT_TRUE(te.engine.LoadSceneNow("Main"));
  engine::Camera& camera = *te.engine.CurrentScene()->MainCamera();
  const float fov = camera.fieldOfView;
  te.Frames(120, FRAME);
  EXPECT_EQ(te.engine.CurrentScene()
                ->Find("panelIndex/bar")
                ->GetComponent<engine::Widget>()
                ->CanvasRect()
                .y,
            engine::Canvas::HEIGHT - scenes::theme::BOTTOM_BAR_HEIGHT);
  EXPECT_EQ(camera.fieldOfView, fov);
}

}  // namespace
