// The house ad networks on their own clock (the desktop's and the web page's) and under a
// script (headless runs): when loads complete, what the cards show, and the events and results
// they answer with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/engine.h"

namespace {

// A small scene asks the house ad networks for an interstitial and a banner, and the tests watch
// what comes back. AdUser sets this up in Start and records the replies; HouseNetworks loads the
// scene and runs one frame before a test body begins. With timed pacing, running frames is enough
// to complete loads and videos. With scripted pacing nothing completes until the test calls
// FinishLoad, SetReady or EndShown. Replies are read after a further frame has run. The last test
// stands apart and checks the order of the ad identifiers taken from the settings.
constexpr float FRAME = 1.f / 64;
// The interstitial's unit; the banner uses this text with a 0 added, so answering a load by UNIT
// finds one request and not two.
const std::string UNIT = "ca-app-pub-1/2";

// A screen that makes one interstitial and one banner and asks for both, as the screens do.
class AdUser : public engine::Component {
 public:
  // The component owns both ads, so they go when its scene is replaced.
  std::unique_ptr<engine::InterstitialAd> interstitial;
  std::unique_ptr<engine::BannerView> banner;
  int loaded = 0, closed = 0;
  // Results in order of arrival; a test with several videos reads the latest with back().
  std::vector<engine::ShowResult> results;

  void Start() override {
    engine::Engine& e = GetEngine();
    e.GetServices().videoAds->Initialize("1", false);
    interstitial = e.GetServices().mobileAds->CreateInterstitial(UNIT);
    // The handlers are in place before LoadAd, so no answer can come too early to be counted.
    interstitial->onAdLoaded = e.ReplyTo<>([this] { ++loaded; });
    interstitial->onAdClosed = e.ReplyTo<>([this] { ++closed; });
    interstitial->LoadAd({});
    banner = e.GetServices().mobileAds->CreateBanner(UNIT + "0", engine::AdSize::FullWidth,
                                                     engine::AdPosition::Bottom);
    banner->LoadAd({});
  }
  // Asks for a video whether or not one is ready; a refusal also arrives as a result, Failed.
  void ShowVideo() {
    GetEngine().GetServices().videoAds->Show(GetEngine().ReplyTo<engine::ShowResult>(
        [this](engine::ShowResult r) { results.push_back(r); }));
  }
};

struct HouseNetworks : AdsApp {
  explicit HouseNetworks(ads::HousePacing pacing) : AdsApp(pacing) {
    // The builder runs at each load of the scene and points user at the new AdUser, so after a
    // reload the tests talk to the new one without further work.
    te.engine.RegisterScene(
        "Ads", [this](engine::Scene& s) { user = &s.CreateObject("user").AddComponent<AdUser>(); });
    te.engine.LoadSceneNow("Ads");
    te.Frames(1, FRAME);
  }
  // The engine's frame time in seconds, which the tests advance by running frames.
  float Now() { return te.engine.GetClock().frameClock; }
  AdUser* user = nullptr;
};

struct HouseAdsTimed : ::testing::Test, HouseNetworks {
  HouseAdsTimed() : HouseNetworks(ads::HousePacing::Timed) {}
};

TEST_F(HouseAdsTimed, LoadsAndTheVideoComeAMomentAfterTheyAreAskedFor) {
  const float asked = Now();
  // Stops one frame short of the delay, so in each pass the load must still be pending. The two
  // frames after the loop carry the clock at least one frame beyond the delay, leaving room for
  // the loaded event to be delivered.
  while (Now() - asked < ads::LOAD_DELAY - FRAME) {
    EXPECT_FALSE(user->interstitial->IsLoaded());
    EXPECT_FALSE(te.engine.GetServices().videoAds->IsReady());
    EXPECT_EQ(user->banner->StripHeight(), 0);
    EXPECT_TRUE(te.engine.NeedsFrame(FRAME)) << "a load on its way keeps frames coming";
    te.Frames(1, FRAME);
  }
  te.Frames(2, FRAME);
  EXPECT_TRUE(user->interstitial->IsLoaded());
  EXPECT_EQ(user->loaded, 1) << "the loaded event reached its handler";
  EXPECT_TRUE(te.engine.GetServices().videoAds->IsReady());
  EXPECT_EQ(user->banner->StripHeight(), ads::BANNER_STRIP_HEIGHT);
  EXPECT_TRUE(Shown("houseBanner"));
  EXPECT_FALSE(te.engine.NeedsFrame(FRAME)) << "nothing more on its way";
}

TEST_F(HouseAdsTimed, AnInterstitialShowsCatalogFacesOnceAndClosesWithItsButton) {
  // 64 frames of 1/64 s are one second, enough for the load, as the next line confirms.
  te.Frames(64, FRAME);
  ASSERT_TRUE(user->interstitial->IsLoaded());
  user->interstitial->Show();
  ASSERT_TRUE(Shown("houseInterstitial"));
  EXPECT_FALSE(user->interstitial->IsLoaded()) << "one show per load";
  for (int i = 0; i < ads::PROMOTED_SKINS; ++i) {
    const std::string tile = "houseInterstitial/tile" + std::to_string(i);
    const engine::Sprite& face = Find(tile + "/face")->GetComponent<engine::Image>()->sprite;
    // rfind with position 0 can match just at the start, so this tests for the prefix.
    EXPECT_EQ(face.name.rfind("Skins/", 0), 0u) << tile;
    EXPECT_EQ(std::vector<int>({face.x, face.w, face.h}), std::vector<int>({8, 8, 8}));
    const std::string number = Find(tile + "/number")->GetComponent<engine::Text>()->text;
    // The card numbers skins from 1 while sprite names count from 0: "Skins/41" gives 41 after its
    // six-character prefix is cut, and the tile must read "# 42".
    EXPECT_EQ(number, "# " + std::to_string(std::stoi(face.name.substr(6)) + 1));
  }
  Press("HouseAdCard.Close", FRAME);
  EXPECT_FALSE(Shown("houseInterstitial"));
  EXPECT_EQ(user->closed, 1);
  // The load was spent by the first show, so this one must neither open a card nor need a guard in
  // the caller.
  user->interstitial->Show();
  EXPECT_FALSE(Shown("houseInterstitial")) << "a show that is not loaded does nothing";
}

TEST_F(HouseAdsTimed, AVideoCountsDownFiveSecondsAndFinishesOrIsSkipped) {
  te.Frames(64, FRAME);
  user->ShowVideo();
  ASSERT_TRUE(Shown("houseVideo"));
  // Looks the label up anew at each call, so it reads the text as it stands at that moment.
  auto countdown = [&] { return Find("houseVideo/countdown")->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(countdown(), "Video ends in 5 s");
  // With 2.5 s left the text says 3: the remaining time is rounded up.
  te.Frames(160, FRAME);  // 2.5 s
  EXPECT_EQ(countdown(), "Video ends in 3 s");
  EXPECT_TRUE(user->results.empty());
  // 160 + 161 frames make 321 / 64, about 5.02 s, one frame past the end of the video.
  te.Frames(161, FRAME);
  EXPECT_EQ(user->results, std::vector<engine::ShowResult>{engine::ShowResult::Finished});
  EXPECT_FALSE(Shown("houseVideo"));

  EXPECT_FALSE(te.engine.GetServices().videoAds->IsReady()) << "the next video loads first";
  user->ShowVideo();
  te.Frames(1, FRAME);
  EXPECT_EQ(user->results.back(), engine::ShowResult::Failed) << "not ready: fails at once";
  // One more second lets the next video load, so this show opens a card that can be skipped.
  te.Frames(64, FRAME);
  user->ShowVideo();
  Press("HouseVideoCard.Skip", FRAME);
  EXPECT_EQ(user->results.back(), engine::ShowResult::Skipped);
  EXPECT_FALSE(Shown("houseVideo"));
}

struct HouseAdsScripted : ::testing::Test, HouseNetworks {
  HouseAdsScripted() : HouseNetworks(ads::HousePacing::Scripted) {}
};

TEST_F(HouseAdsScripted, NothingHappensUntilTheScriptSaysSo) {
  // Ten seconds pass, far more than the timed loads need, and nothing may have arrived.
  te.Frames(640, FRAME);
  EXPECT_FALSE(user->interstitial->IsLoaded());
  EXPECT_FALSE(te.engine.GetServices().videoAds->IsReady());
  EXPECT_FALSE(te.engine.NeedsFrame(FRAME)) << "no timer runs";
  // The return value counts the loads answered: one is pending for this unit, and none is left for
  // the second call.
  EXPECT_EQ(mobile->FinishLoad(UNIT, true), 1);
  EXPECT_EQ(mobile->FinishLoad(UNIT, true), 0) << "one load, one answer";
  video->SetReady(true);
  te.Frames(1, FRAME);
  EXPECT_EQ(user->loaded, 1);
  user->ShowVideo();
  // Ten seconds again, twice the length of a timed video.
  te.Frames(640, FRAME);
  EXPECT_TRUE(video->Showing()) << "a scripted video ends only when told";
  // EndShown tells whether there was a video to end, hence true and then false.
  EXPECT_TRUE(video->EndShown(engine::ShowResult::Finished));
  EXPECT_FALSE(video->EndShown(engine::ShowResult::Finished)) << "nothing shows any more";
  te.Frames(1, FRAME);
  EXPECT_EQ(user->results, std::vector<engine::ShowResult>{engine::ShowResult::Finished});
}

TEST_F(HouseAdsScripted, AVideoWhoseSceneWentEndsUnseenAndTheNetworkGoesOn) {
  video->SetReady(true);
  user->ShowVideo();
  ASSERT_TRUE(video->Showing());
  // Loading the scene again removes the AdUser that asked for the video along with its card, while
  // the network object lives on. It must drop the showing state by itself, or the next show would
  // be blocked.
  te.engine.LoadSceneNow("Ads");
  te.Frames(1, FRAME);
  EXPECT_FALSE(video->Showing());
  video->SetReady(true);
  user->ShowVideo();
  EXPECT_TRUE(Shown("houseVideo")) << "the new scene gets a card of its own";
}

}  // namespace

namespace {

TEST(AdIdsTable, TakesTheTenIdentifiersOfTheSettingInSlotOrder) {
  engine::Settings settings;
  // Gives every slot a different text, "pub~1", "pub~2", "pub/3" up to "pub/10", so two members
  // that were swapped would show in the comparison.
  for (size_t i = 0; i < settings.adIds.size(); ++i)
    settings.adIds[i] = "pub" + std::string(i < 2 ? "~" : "/") + std::to_string(i + 1);
  const ads::AdIds ids(settings);
  // Listed in slot order; the comparison below also fails if the setting has more or fewer slots
  // than this table.
  const std::vector<std::string> table = {ids.APP_ID_1,
                                          ids.APP_ID_2,
                                          ids.WELCOME_INTERSTITIAL_ID,
                                          ids.UNIT_ID_4,
                                          ids.SAVE_INTERSTITIAL_ID,
                                          ids.UNIT_ID_6,
                                          ids.EXIT_INTERSTITIAL_ID,
                                          ids.UNIT_ID_8,
                                          ids.BANNER_ID,
                                          ids.UNIT_ID_10};
  EXPECT_EQ(table, std::vector<std::string>(settings.adIds.begin(), settings.adIds.end()));
  const ads::AdIds builtIn{engine::Settings{}};
  // An app identifier has its publisher part before '~' and a unit identifier before '/', so each
  // is cut at its own separator.
  EXPECT_EQ(builtIn.APP_ID_1.substr(0, builtIn.APP_ID_1.find('~')),
            builtIn.BANNER_ID.substr(0, builtIn.BANNER_ID.find('/')))
      << "the built-in identifiers share one publisher part";
}

}  // namespace
