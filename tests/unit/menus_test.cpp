// The main screen's menus through its real scene: the start counter and the rate prompt (also
// over stored values of any type and size), Rate us and the privacy link from their panels, the
// About panel, and the exit panel's two buttons.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "main_scene_fixture.h"

namespace {

using testing_services::OneShot;
using Value = engine::PreferenceStore::Value;

// Both links come from a default-constructed Settings, so the expectations below hold only while
// the engine under test runs on those same defaults.
const std::string STORE = engine::Settings{}.storeUrl;
const std::string PRIVACY = engine::Settings{}.privacyUrl;

struct Menus : MainSceneFixture {
  // Stored values are set before the screen starts, as an earlier run left them.
  void Store(const char* key, Value value) { te.prefs.values[key] = value; }
  // at() throws for an absent key, so a test that reads a value the screen never wrote fails
  // instead of comparing a made-up default.
  Value Stored(const char* key) { return te.prefs.values.at(key); }
};

struct StartCase {
  const char* name;
  // An empty optional leaves the key out of the store altogether, which is a different start from
  // a stored 0.
  std::optional<Value> playCount, alreadyReviewed;
  bool prompt;
  // This is the count as stored after start-up, whether or not the prompt came.
  int countAfter;
};

class RatePrompt : public Menus, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RatePrompt, ComesWhenTheNewCountIsAMultipleOfThreeUnlessReviewedIsOne) {
  const StartCase& c = GetParam();
  // Both values have to be in the store before Open(), because start-up reads the old count, adds
  // to it and decides on the prompt in one go.
  if (c.playCount) Store("play_count", *c.playCount);
  if (c.alreadyReviewed) Store("already_reviewed", *c.alreadyReviewed);
  Open();
  EXPECT_EQ(Shown("panelRate"), c.prompt);
  // Comparing whole Values checks the held type too: a count left as text would not equal the
  // integer, even with the same digits.
  EXPECT_EQ(Stored("play_count"), Value(c.countAfter)) << "written as an integer";
  EXPECT_GE(te.prefs.saves, 1) << "and flushed at start-up";
  // Start-up may read the flag but must not tidy it: text, 2 or -1 has to come back exactly as it
  // was stored.
  if (c.alreadyReviewed) {
    EXPECT_EQ(Stored("already_reviewed"), *c.alreadyReviewed);
  }
  EXPECT_TRUE(TakeSounds().empty()) << "the prompt comes without a sound";
}

// The new count decides: a stored 2 becomes 3 and prompts, 6 becomes 7 and does not. Zero and
// negatives count as multiples too, so -1 gives 0 and -4 gives -3, both with a prompt. Text is no
// count, so "2" restarts at 1. Only the integer 1 silences the prompt. At the top, INT_MAX - 2
// becomes 2147483646, which is 3 times 715827882, while INT_MAX stays put, since adding one would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Starts, RatePrompt,
    ::testing::Values(StartCase{"First", {}, {}, false, 1}, StartCase{"Second", 1, {}, false, 2},
                      StartCase{"Third", 2, {}, true, 3}, StartCase{"Sixth", 5, {}, true, 6},
                      StartCase{"Seventh", 6, {}, false, 7}, StartCase{"Reviewed", 2, 1, false, 3},
                      StartCase{"ReviewedTwo", 2, 2, true, 3},
                      StartCase{"ReviewedNegative", 8, -1, true, 9},
                      StartCase{"ReviewedAtTheLimit", 8, INT_MAX, true, 9},
                      StartCase{"ReviewedAsText", 2, std::string("1"), true, 3},
                      StartCase{"CountAsText", std::string("2"), {}, false, 1},
                      StartCase{"CountMinusOne", -1, {}, true, 0},
                      StartCase{"CountMinusFour", -4, {}, true, -3},
                      StartCase{"CountMinusFive", -5, {}, false, -4},
                      StartCase{"CountAtTheLowestInteger", INT_MIN, {}, false, INT_MIN + 1},
                      StartCase{"LastMultipleBeforeTheLimit", INT_MAX - 2, {}, true, INT_MAX - 1},
                      StartCase{"ReachingTheLimit", INT_MAX - 1, {}, false, INT_MAX},
                      StartCase{"StayingAtTheLimit", INT_MAX, {}, false, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// All nine loads share one engine and one preference store, so the count carries over from load to
// load. Starts 3 and 6 prompt; the press at 6 stores the reviewed flag, and start 9 stays quiet
// although 9 is a multiple of three.
TEST_F(Menus, EveryThirdStartOfTheScreenPromptsUntilRateUsAndTheCountGoesOnAfterIt) {
  // The scene is loaded again and again here instead of once through Open(), so the test registers
  // the scenes itself, before the first load.
  scenes::RegisterScenes(e);
  std::vector<int> prompted;
  for (int start = 1; start <= 9; ++start) {
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    te.Frames(1);
    if (Shown("panelRate")) prompted.push_back(start);
    // The start is recorded before this press, because the button hides the very panel that the
    // line above looks for.
    if (start == 6) Press("panelRate/ButtonRateUsClicked");
  }
  EXPECT_EQ(prompted, (std::vector<int>{3, 6}));
  EXPECT_EQ(Stored("play_count"), Value(9));
  EXPECT_EQ(Stored("already_reviewed"), Value(1));
}

TEST_F(Menus, RateUsOnThePromptClosesBothPanelsStoresTheChoiceThenClicksAndOpensTheStore) {
  Store("play_count", 2);
  Open();
  ASSERT_TRUE(Shown("panelRate"));
  // Start-up flushes the store as well, so the baseline is taken after Open(); one more save than
  // this is the flush for the choice alone.
  const int saves = te.prefs.saves;
  Press("panelRate/ButtonRateUsClicked");
  EXPECT_FALSE(Shown("panelRate"));
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(Stored("already_reviewed"), Value(1));
  EXPECT_EQ(te.prefs.saves, saves + 1);
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  EXPECT_EQ(te.links.opened, std::vector<std::string>{STORE});
}

TEST_F(Menus, RateUsAndPrivacyOnTheMorePanelCloseItBeforeTheirLinkOpens) {
  Open();
  Press("ButtonMorePressed");
  // Taking the sounds also clears them, so the click that opened the panel is not counted with the
  // button's own click below.
  TakeSounds();
  Press("panelMore/ButtonRateUsClicked");
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(Stored("already_reviewed"), Value(1));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});

  Press("ButtonMorePressed");
  TakeSounds();
  Press("ButtonPrivacyClicked");
  EXPECT_FALSE(Shown("panelMore"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  // The list of opened links is not cleared between the two presses, so it holds both addresses in
  // the order of the presses.
  EXPECT_EQ(te.links.opened, (std::vector<std::string>{STORE, PRIVACY}));
  // "/privacy-policy" is 15 characters long. With a shorter address the subtraction would wrap
  // round and substr would throw, which also fails the test.
  EXPECT_EQ(PRIVACY.substr(PRIVACY.size() - 15), "/privacy-policy");
}

TEST_F(Menus, ALinkNoBrowserTookIsAFailureAlert) {
  Open();
  Press("ButtonMorePressed");
  Press("ButtonPrivacyClicked");
  // This frame shows that asking for the link raises no alert by itself; the alert may come only
  // after the failure is reported.
  te.Frames(1);
  ASSERT_FALSE(Shown("panelAlert"));
  // The test plays the platform's part here by calling the failure callback itself, some time
  // after the link was asked for.
  te.links.failed();
  te.Frames(1);
  ASSERT_TRUE(Shown("panelAlert"));
  EXPECT_TRUE(Shown("panelAlert/failIcon"));
  EXPECT_EQ(Get<engine::Text>("panelAlert/line1").text, "Cannot Open Link.");
  EXPECT_EQ(Get<engine::Text>("panelAlert/line2").text, "No web browser took it.");
}

TEST_F(Menus, ClosingThePromptStoresNothing) {
  Store("play_count", 5);
  Open();
  // The copy is taken once start-up has written its count of 6, and the whole map is compared
  // later, so a changed value or an extra key would show.
  const auto before = te.prefs.values;
  const int saves = te.prefs.saves;
  Press("ButtonClosePanelRatePressed");
  EXPECT_FALSE(Shown("panelRate"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  EXPECT_EQ(te.prefs.values, before);
  EXPECT_EQ(te.prefs.saves, saves);
  EXPECT_TRUE(te.links.opened.empty());
}

TEST_F(Menus, AboutOpensOverTheMorePanelAndItsGuideOverIt) {
  Open();
  Press("ButtonMorePressed");
  Press("ButtonAboutPressed");
  EXPECT_TRUE(Shown("panelAbout"));
  EXPECT_TRUE(Shown("panelMore")) << "About leaves the More panel open under it";
  // The sounds were not taken between the two presses, so one click from each button is expected.
  EXPECT_EQ(TakeSounds(), (std::vector<OneShot>{CLICK, CLICK}));
  Press("PanelGuidelineIOS.Show");
  EXPECT_TRUE(Shown("panelGuidelineIOS"));
  Press("PanelGuidelineIOS.Hide");
  EXPECT_FALSE(Shown("panelGuidelineIOS"));
  EXPECT_TRUE(Shown("panelAbout"));
  EXPECT_TRUE(TakeSounds().empty()) << "the slideshow's own buttons play nothing";
  Press("ButtonClosePanelAboutPressed");
  EXPECT_FALSE(Shown("panelAbout"));
  EXPECT_TRUE(Shown("panelMore"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
}

TEST_F(Menus, WithNoAdTheBackKeyOpensTheExitPanelAtOnceAndStayClosesIt) {
  Open();
  // The second press checks that the back key does not toggle: with the panel already open, it
  // stays open.
  for (int press = 0; press < 2; ++press) {
    e.GetInput().KeyDown(engine::Key::Escape);
    te.Frames(1);
    EXPECT_TRUE(Shown("panelExit")) << "press " << press;
  }
  EXPECT_TRUE(TakeSounds().empty()) << "the back key plays no click";
  Press("ButtonClosePanelExitPressed");
  EXPECT_FALSE(Shown("panelExit"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  EXPECT_EQ(te.links.quits, 0);
}

TEST_F(Menus, ExitQuitsWithoutASound) {
  Open();
  e.GetInput().KeyDown(engine::Key::Escape);
  te.Frames(1);
  Press("ButtonExitPressed");
  // The count must be exactly one, so a button that asked to quit twice would fail as well.
  EXPECT_EQ(te.links.quits, 1);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
