// The welcome screen through its real scene, with the house ad networks under the test's
// control: the loading count, taps before and after it, the tap's way through the welcome
// interstitial or a video to the fade into "Main", and the app-open event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/engine.h"
#include "scenes/scenes.h"

namespace {

constexpr float FRAME = 1.f / 64;  // binary frame times keep the clock exact
constexpr int LONG_ENOUGH = 600;   // frames; more than the count or a fade needs

struct WelcomeScreen : ::testing::Test, AdsApp {
  WelcomeScreen() : AdsApp(ads::HousePacing::Scripted) {}

  void SetUp() override { ASSERT_TRUE(te.app.Start()); }
  std::string Scene() { return te.engine.CurrentScene()->Name(); }
  engine::Text& Percent() { return *Find("loadingPercent")->GetComponent<engine::Text>(); }
  float FaderAlpha() { return Find("fader")->GetComponent<engine::Image>()->color.a; }
  // A tap anywhere: the welcome screen takes it wherever it lands.
  void Tap() {
    engine::Vec2 p = te.engine.GetCanvas().CanvasToScreen({360, 300});
    te.engine.GetInput().PointerDown(p);
    te.engine.GetInput().PointerUp(p);
    te.Frames(1, FRAME);
  }
  // Runs frames until the tap caption shows; false if it never does.
  bool CountToTheEnd() {
    for (int i = 0; i < LONG_ENOUGH && !Shown("tapToContinueText"); ++i) te.Frames(1, FRAME);
    return Shown("tapToContinueText");
  }
  // Runs frames until "Main" is the scene; the engine seconds that took, or -1.
  float UntilMain() {
    const float start = te.engine.GetClock().frameClock;
    for (int i = 0; i < LONG_ENOUGH && Scene() != "Main"; ++i) te.Frames(1, FRAME);
    return Scene() == "Main" ? te.engine.GetClock().frameClock - start : -1;
  }
};

TEST_F(WelcomeScreen, CountsFrom0To100PercentThenSwapsBarForTapCaptionInOneFrame) {
  EXPECT_EQ(Scene(), "Welcome") << "the first scene";
  Percent().text = "";  // so that the count's own first value shows
  auto* fill = Find("progressFill")->GetComponent<engine::Image>();
  const std::vector<std::string> counting = {"progressBar", "loadingIcon", "loadingText",
                                             "loadingPercent"};
  std::vector<std::string> texts;
  float lastChange = 0, end = 0;
  for (int frame = 0; frame < LONG_ENOUGH && end == 0; ++frame) {
    te.Frames(1, FRAME);
    const float now = te.engine.GetClock().frameClock;
    if (!Percent().text.empty() && (texts.empty() || Percent().text != texts.back())) {
      texts.push_back(Percent().text);
      lastChange = now;
      EXPECT_EQ(fill->fillAmount, static_cast<float>(texts.size() - 1) * 0.01f) << texts.back();
    }
    const bool done = Shown("tapToContinueText");
    for (const std::string& name : counting)
      EXPECT_EQ(Shown(name), !done) << name << " at " << now << " s";
    if (done) end = now;
  }
  ASSERT_EQ(texts.size(), 101u);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(texts[i], std::to_string(i) + " %");
  EXPECT_GE(end, 101 * 0.03f + 0.2f) << "each wait ends at the first frame after its time";
  EXPECT_GE(end - lastChange, 0.2f) << "\"100 %\" stays 0.2 s";
  EXPECT_LT(end - lastChange, 0.2f + 2 * FRAME);
}

TEST_F(WelcomeScreen, TapsDuringTheCountDoNothingAndAreNotRemembered) {
  while (te.engine.GetClock().frameClock < 3) {
    Tap();
    ASSERT_FALSE(Shown("tapToContinueText"));
  }
  ASSERT_TRUE(CountToTheEnd());
  te.Frames(128, FRAME);
  EXPECT_EQ(Scene(), "Welcome");
  EXPECT_EQ(FaderAlpha(), 0) << "no fade began";
  Tap();
  EXPECT_NEAR(FaderAlpha(), 0.1f, 1e-6f) << "the first counted tap starts the fade at once";
  EXPECT_GE(UntilMain(), 10 * 0.02f);
}

struct GateCase {
  const char* name;
  bool interstitial;  // loaded during the count
  bool video;         // ready
  engine::ShowResult result = engine::ShowResult::Finished;
};

class TapGate : public WelcomeScreen, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TapGate, InterstitialFirstThenVideoThenTheFade) {
  const GateCase& c = GetParam();
  te.Frames(64, FRAME);
  if (c.interstitial) {
    ASSERT_EQ(mobile->FinishLoad(ids.WELCOME_INTERSTITIAL_ID, true), 1);
  }
  video->SetReady(c.video);
  ASSERT_TRUE(CountToTheEnd());
  Tap();
  if (c.interstitial) {
    EXPECT_TRUE(Shown("houseInterstitial")) << "the first counted tap shows it";
    EXPECT_FALSE(video->Showing());
    Tap();
    EXPECT_FALSE(video->Showing()) << "every tap goes to the interstitial";
    te.Frames(64, FRAME);
    EXPECT_EQ(Scene(), "Welcome") << "the fade waits for the close";
    Press("HouseAdCard.Close", FRAME);
    EXPECT_FALSE(Shown("houseInterstitial"));
  } else if (c.video) {
    EXPECT_TRUE(video->Showing());
    te.Frames(64, FRAME);
    EXPECT_EQ(Scene(), "Welcome");
    EXPECT_TRUE(video->EndShown(c.result));
    te.Frames(1, FRAME);
  } else {
    EXPECT_NEAR(FaderAlpha(), 0.1f, 1e-6f);
    te.Frames(1, FRAME);
    Tap();  // one interval after the first: a second fade would double the step
    EXPECT_NEAR(FaderAlpha(), 0.2f, 1e-6f) << "further taps start nothing";
  }
  EXPECT_NE(FaderAlpha(), 0) << "the fade has begun";
  EXPECT_GE(UntilMain(), 8 * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Welcome, TapGate,
    ::testing::Values(GateCase{"InterstitialBeforeVideo", true, true},
                      GateCase{"VideoFinished", false, true, engine::ShowResult::Finished},
                      GateCase{"VideoSkipped", false, true, engine::ShowResult::Skipped},
                      GateCase{"VideoFailed", false, true, engine::ShowResult::Failed},
                      GateCase{"NoAdFadesOnce", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WelcomeScreen, AnInterstitialLoadedAfterTheCountIsShownByTheFirstTapAfterItsEvent) {
  ASSERT_TRUE(CountToTheEnd());
  ASSERT_EQ(mobile->FinishLoad(ids.WELCOME_INTERSTITIAL_ID, true), 1);
  te.Frames(1, FRAME);
  Tap();
  EXPECT_TRUE(Shown("houseInterstitial"));
  EXPECT_EQ(FaderAlpha(), 0);
}

TEST_F(WelcomeScreen, AppOpenOncePerProgramStartAndLoginOncePerMainStart) {
  te.Frames(1, FRAME);
  EXPECT_EQ(Events(), std::vector<std::string>{"app_open"});
  ASSERT_TRUE(CountToTheEnd());
  Tap();
  ASSERT_GE(UntilMain(), 0);
  te.Frames(64, FRAME);
  EXPECT_EQ(Events(), std::vector<std::string>{"login"});
  te.engine.LoadScene("Main");
  te.Frames(64, FRAME);
  EXPECT_EQ(Events(), std::vector<std::string>{"login"}) << "each main-screen start logs it";
}

TEST_F(WelcomeScreen, MainComesOutFromBehindItsOpaqueFader) {
  ASSERT_TRUE(CountToTheEnd());
  Tap();
  ASSERT_GE(UntilMain(), 0);
  te.Frames(1, FRAME);  // the main screen's start-up runs before its first frame
  EXPECT_NEAR(FaderAlpha(), 0.885f, 1e-6f);
  te.Frames(64, FRAME);
  EXPECT_EQ(FaderAlpha(), 0);
}

TEST_F(WelcomeScreen, AnAdEventForAReplacedSceneDoesNothing) {
  te.Frames(1, FRAME);
  ASSERT_EQ(mobile->FinishLoad(ids.WELCOME_INTERSTITIAL_ID, true), 1);  // queued, not yet run
  ASSERT_TRUE(te.engine.LoadSceneNow("Welcome"));
  ASSERT_TRUE(CountToTheEnd());
  Tap();
  EXPECT_FALSE(Shown("houseInterstitial")) << "the new screen never heard of a loaded ad";
  EXPECT_NEAR(FaderAlpha(), 0.1f, 1e-6f);
}

}  // namespace
