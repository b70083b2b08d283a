// The main screen through its real scene: paging, the viewer, the spin and the sound setting.
#include <gtest/gtest.h>

#include <optional>

#include "main_scene_fixture.h"
#include "scene_helpers.h"

namespace {

using testing_services::OneShot;

// Adds holds, labels, sounds and the viewer's turn to the shared scene fixture. A test calls Open
// first, since until then there is no scene and `m` is null.
struct MainScreen : MainSceneFixture {
  engine::Vec2 ScreenPoint(const std::string& name) {
    return test_helpers::PressPoint(e, Find(name));
  }
  // Holds go down and up in frames of their own, each by the finger that `pointer` names.
  void Down(const std::string& name, engine::PointerId pointer = engine::MOUSE_POINTER) {
    // The input only takes effect when a frame runs, so each helper runs exactly one. That frame
    // counts towards any turn measured over the hold.
    e.GetInput().PointerDown(ScreenPoint(name), pointer);
    te.Frames(1);
  }
  void Up(const std::string& name, engine::PointerId pointer = engine::MOUSE_POINTER) {
    e.GetInput().PointerUp(ScreenPoint(name), pointer);
    te.Frames(1);
  }
  std::string Label(int figure) {
    return m->characters[figure]
        ->GetObject()
        .FindChild("label")
        ->GetComponent<engine::Text>()
        ->text;
  }
  // Counts every sound played since the last call, whatever its name, and empties the record. A
  // test also calls it just to discard earlier sounds before the press it wants to measure.
  size_t Clicks() {
    size_t n = te.audio.played.size();
    te.audio.played.clear();
    return n;
  }
  float Yaw() { return m->showBodyTransform->EulerAngles().y; }
};

TEST_F(MainScreen, StartsOnPageZeroWithNumberedFigures) {
  Open();
  ASSERT_EQ(m->charactersPerPage, 6);
  for (int i = 0; i < 6; ++i) {
    // Skin ids count from 0 and labels from 1, so figure 0 shows Skins/0 under "# 1".
    EXPECT_EQ(m->characters[i]->skinName, "Skins/" + std::to_string(i));
    EXPECT_EQ(Label(i), "# " + std::to_string(i + 1));
  }
  EXPECT_EQ(m->saver.gameFolderPath, "games/com.mojang/minecraftpe");
}

TEST_F(MainScreen, StartUpPointsTheSavePanelAtTheAndroidOne) {
  Open();
  ASSERT_NE(m->panelSave, nullptr);
  EXPECT_EQ(m->panelSave, &Find("panelSaveAndroid"));
  EXPECT_EQ(m->panelSave, m->panelSaveAndroid);
}

TEST_F(MainScreen, TheLastPageHasEmptyFiguresAndNextStopsThere) {
  Open();
  // Whole division gives the index of the last page, which is partly filled. Figure 4 holds the
  // final skin there and figure 5 has none.
  const int last = main_screen::SceneMainManager::SKIN_COUNT / 6;  // one figure short of full
  for (int i = 0; i < last; ++i) Press("ButtonNextPressed");
  ASSERT_EQ(m->pageIndex, last);
  EXPECT_EQ(Clicks(), static_cast<size_t>(last));
  EXPECT_EQ(Label(4), main_screen::SceneMainManager::SkinNumberText(
                          main_screen::SceneMainManager::SKIN_COUNT - 1));
  EXPECT_EQ(Label(5), "");
  EXPECT_FALSE(m->characters[5]->HasSkin());
  EXPECT_FALSE(m->characters[5]->clickedHandler) << "a tap on the empty figure opens nothing";

  // The count above emptied the record, so the zero below is about this press alone.
  Press("ButtonNextPressed");
  EXPECT_EQ(m->pageIndex, last);
  EXPECT_EQ(Clicks(), 0u) << "no sound when Next does nothing";

  Press("ButtonPreviousPressed");
  EXPECT_EQ(m->pageIndex, last - 1);
  EXPECT_TRUE(m->characters[5]->HasSkin()) << "the figure shows again on a full page";
  // The last page is 336, so this is page 335, and its figure 5 is skin 335 * 6 + 5 = 2015,
  // labelled one higher.
  EXPECT_EQ(Label(5), "# 2016");
}

TEST_F(MainScreen, OnPageZeroPreviousIsSilentAndFirstStillClicks) {
  Open();
  Press("ButtonPreviousPressed");
  EXPECT_EQ(m->pageIndex, 0);
  EXPECT_EQ(Clicks(), 0u);
  Press("ButtonNextPressed");
  Press("ButtonFirstPressed");
  EXPECT_EQ(m->pageIndex, 0);
  EXPECT_EQ(Label(0), "# 1");
  // Drops the sounds of the Next and First presses, so that only the press on page zero is
  // compared.
  Clicks();
  Press("ButtonFirstPressed");
  EXPECT_EQ(te.audio.played, (std::vector<OneShot>{{"click", 0.25f}}));
}

TEST_F(MainScreen, ShuffleDrawsBelowTheTwoHighestPages) {
  Open();
  // The scripted draws cover both ends of the range: with 336 as the last page, 335 and 336 are
  // left out and 334 is the highest page drawn.
  te.random.script = {0, 17, 334};
  for (int expected : {0, 17, 334}) {
    Press("ButtonShufflePressed");
    EXPECT_EQ(m->pageIndex, expected);
    EXPECT_EQ(Clicks(), 1u);
  }
  const int lastPage = main_screen::SceneMainManager::SKIN_COUNT / 6;
  // The record holds the range of all three presses, and each must be the same whatever page was
  // showing.
  for (auto range : te.random.asked) EXPECT_EQ(range, (std::pair<int, int>{0, lastPage - 1}));
  EXPECT_EQ(Label(0), "# " + std::to_string(334 * 6 + 1));

  m->skinCount = 6;  // one page and a half: the range is empty
  // With six skins the upper end is 6 / 6 - 1 = 0, so there is no page to draw. The press must go
  // to page 0 without asking for a random number, which the emptied record shows.
  te.random.asked.clear();
  Press("ButtonShufflePressed");
  EXPECT_EQ(m->pageIndex, 0);
  EXPECT_TRUE(te.random.asked.empty());
}

TEST_F(MainScreen, ATapOnFigureIOfPagePOpensThatSkin) {
  Open();
  Press("ButtonNextPressed");
  Press("ButtonNextPressed");
  Clicks();
  Press("characters[3]");
  // Two pages of six come before this one, so figure 3 is skin 15, labelled "# 16".
  EXPECT_EQ(m->currentSkinId, 2 * 6 + 3);
  EXPECT_EQ(m->characterShow->skinName, "Skins/15");
  EXPECT_EQ(Find("characterShow/label").GetComponent<engine::Text>()->text, "# 16");
  EXPECT_TRUE(Find("panelShow").ActiveSelf());
  EXPECT_FALSE(Find("panelIndex").ActiveSelf());
  EXPECT_FALSE(m->characters[0]->GetObject().ActiveSelf());
  EXPECT_NEAR(Yaw(), 45, 1e-3);
  // Opening the viewer lowers the grid and the ground together, with the grid still 0.01 above the
  // ground.
  EXPECT_NEAR(m->grid->Position().y, -2.39f, 1e-5);
  EXPECT_NEAR(m->plane->Position().y, -2.4f, 1e-5);
  EXPECT_EQ(Clicks(), 1u);

  // Empties the log first, so that the line found below can only come from the tap on the viewer's
  // figure.
  e.GetLog().TakeNew();
  Press("characterShow");
  EXPECT_EQ(m->currentSkinId, 15) << "the viewer figure opens nothing";
  EXPECT_EQ(e.GetLog().TakeNew(), std::vector<std::string>{"Clicked is not registered"});
}

TEST_F(MainScreen, SpinningAndHome) {
  Open();
  Press("characters[0]");
  Down("ButtonRotateRightHold");
  // The press already ran one frame, so 61 frames turn the figure: 45 + 147 + 2.45 = 194.45
  // degrees. The frame of the release adds nothing.
  for (int i = 0; i < 60; ++i) te.Frames(1);  // one second of engine time
  Up("ButtonRotateRightHold");
  EXPECT_NEAR(Yaw(), 45 + 147 + 147.f / 60, 0.05) << "147° per second, from the press frame on";

  Press("ButtonHomePressed");
  EXPECT_TRUE(Find("panelIndex").ActiveSelf());
  EXPECT_FALSE(m->characterShow->GetObject().ActiveSelf());
  EXPECT_NEAR(m->grid->Position().y, 0.1f, 1e-5);
  EXPECT_NEAR(Yaw(), 45 + 147 + 147.f / 60, 0.05) << "Home leaves the turn alone";
  EXPECT_EQ(m->currentSkinId, 0);

  // The turn left over from the first skin, about 194 degrees, must not carry over to the next one
  // opened.
  Press("characters[1]");
  EXPECT_NEAR(Yaw(), 45, 1e-3) << "every open resets the yaw";
}

// Behind the viewer its backdrop covers the lowered grid and ground, so they are not drawn at all,
// and the sky is the camera's background in the backdrop's own shade; Home brings both back.
TEST_F(MainScreen, TheViewerLeavesOutWhatItsBackdropCovers) {
  Open();
  engine::Camera& camera = *e.CurrentScene()->MainCamera();
  // Read before the viewer opens, because opening it replaces the camera's background.
  const engine::Color gridSky = camera.background;
  Press("characters[2]");
  EXPECT_FALSE(m->grid->GetObject().ActiveSelf());
  EXPECT_FALSE(m->plane->GetObject().ActiveSelf());
  EXPECT_EQ(camera.background, m->viewerSky);
  EXPECT_NE(m->viewerSky, gridSky);
  Press("ButtonHomePressed");
  EXPECT_TRUE(m->grid->GetObject().ActiveSelf());
  EXPECT_TRUE(m->plane->GetObject().ActiveSelf());
  EXPECT_EQ(camera.background, gridSky);
  EXPECT_TRUE(m->characters[2]->GetObject().ActiveInHierarchy());
}

// Two fingers, one on each rotate button: each release ends its own finger's hold, in either
// order, so nothing turns once both are let go.
TEST_F(MainScreen, TwoFingersOnTheRotateButtonsEachEndTheirOwnHold) {
  Open();
  // Finger 1 always holds right and finger 2 left; only the order of release changes. Home at the
  // end of each pass brings the figures back for the next tap.
  for (bool rightFirst : {true, false}) {
    Press("characters[0]");
    Down("ButtonRotateRightHold", 1);
    Down("ButtonRotateLeftHold", 2);
    EXPECT_TRUE(m->rotatingRight && m->rotatingLeft);
    Up(rightFirst ? "ButtonRotateRightHold" : "ButtonRotateLeftHold", rightFirst ? 1 : 2);
    Up(rightFirst ? "ButtonRotateLeftHold" : "ButtonRotateRightHold", rightFirst ? 2 : 1);
    EXPECT_FALSE(m->rotatingRight || m->rotatingLeft) << "right first: " << rightFirst;
    // Taken after both releases, so a hold that had outlived its finger would show as up to a
    // second of turning.
    float yaw = Yaw();
    te.Frames(60);
    EXPECT_NEAR(Yaw(), yaw, 1e-3) << "right first: " << rightFirst;
    Press("ButtonHomePressed");
  }
}

TEST_F(MainScreen, RightWinsWhenBothRotateButtonsAreHeld) {
  Open();
  Press("characters[0]");
  // The handlers are called directly, without pointers, so that the test decides exactly which
  // holds overlap.
  m->ButtonRotateLeftHold();
  m->ButtonRotateRightHold();
  // Ten frames of 0.1 seconds make one second, or 147 degrees: right takes the yaw from 45 to 192,
  // and left alone then brings it back to 45.
  te.Frames(10, 0.1f);
  EXPECT_NEAR(Yaw(), 45 + 147, 0.05);
  m->ButtonRotateRightUnhold();
  te.Frames(10, 0.1f);
  EXPECT_NEAR(Yaw(), 45, 0.05) << "the left button takes over";
  m->ButtonRotateLeftUnhold();
  te.Frames(10, 0.1f);
  EXPECT_NEAR(Yaw(), 45, 0.05);
  EXPECT_EQ(Clicks(), 1u) << "only the open clicked";
}

TEST_F(MainScreen, CurrentSkinImageIsAFreshCopyInTheStoredLayout) {
  Open();
  // Searches the catalog for the first skin 32 pixels high instead of fixing an id. It stays -1 if
  // there is none, and the assertion then stops the test before the id is used.
  int legacy = -1;
  for (int id = 0; id < main_screen::SceneMainManager::SKIN_COUNT && legacy < 0; ++id)
    if (skin_model::SkinImage::LoadResource(e.GetResources(), "Skins/" + std::to_string(id))
            .Height() == 32)
      legacy = id;
  ASSERT_GE(legacy, 0) << "the catalog holds legacy skins";
  m->ShowSkin(legacy);
  // Two copies are taken to show that each call makes a new image: they must differ from each
  // other and from the stored one as objects, though the pixels are equal.
  skin_model::SkinImage a = m->CurrentSkinImage(), b = m->CurrentSkinImage();
  skin_model::SkinImage stored =
      skin_model::SkinImage::LoadResource(e.GetResources(), "Skins/" + std::to_string(legacy));
  EXPECT_EQ(a.Width(), 64);
  EXPECT_EQ(a.Height(), 32);
  EXPECT_FALSE(a.SameImage(b));
  EXPECT_FALSE(a.SameImage(stored));
  EXPECT_EQ(a.ReadAll(), stored.ReadAll());
  EXPECT_TRUE(a.PointFiltering());
  EXPECT_EQ(a.Texture()->Revision(), 0u) << "not uploaded";
}

// An empty `stored` means the preference was never written. `afterPress` is the value that the
// first press must store.
struct SoundCase {
  std::optional<int> stored;
  bool on;
  int afterPress;
};

class SoundSetting : public MainScreen, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSetting, StoredValueDecidesAndThePressStoresTheOpposite) {
  const SoundCase& c = GetParam();
  // Has to be set before Open, because the label is expected to be right from start-up on.
  if (c.stored) te.prefs.values["sound_is_on"] = *c.stored;
  Open();
  auto* label = Find("ButtonSoundClicked/currentSoundText").GetComponent<engine::Text>();
  EXPECT_EQ(label->text, c.on ? "Sound : On" : "Sound : Off") << "shown from start-up on";
  EXPECT_EQ(m->sound.IsOn(), c.on);
  m->PlayClickSound();
  m->PlaySuccessSound();
  std::vector<OneShot> both{{"click", 0.25f}, {"success", 0.25f}};
  EXPECT_EQ(te.audio.played, c.on ? both : std::vector<OneShot>{});
  te.audio.played.clear();

  // Compared as a difference, so that saves made during start-up do not count.
  int savesBefore = te.prefs.saves;
  Press("ButtonSoundClicked");
  EXPECT_EQ(std::get<int>(te.prefs.values["sound_is_on"]), c.afterPress);
  EXPECT_EQ(te.prefs.saves, savesBefore + 1) << "flushed";
  EXPECT_EQ(label->text, c.afterPress == 1 ? "Sound : On" : "Sound : Off");
  EXPECT_TRUE(te.audio.played.empty()) << "the sound button plays no click";

  // The second press reverses what the first one stored and does not bring back the starting
  // value: a stored 2 counts as off, becomes 1, then -1.
  Press("ButtonSoundClicked");
  EXPECT_EQ(std::get<int>(te.prefs.values["sound_is_on"]), c.afterPress == 1 ? -1 : 1);
}

// Sound is on only for 1 or when nothing is stored; 0, 2 and -1 all count as off.
INSTANTIATE_TEST_SUITE_P(Stored, SoundSetting,
                         ::testing::Values(SoundCase{std::nullopt, true, -1},
                                           SoundCase{1, true, -1}, SoundCase{-1, false, 1},
                                           SoundCase{0, false, 1}, SoundCase{2, false, 1}));

TEST_F(MainScreen, WithSoundOffEveryFlowRunsSilently) {
  te.prefs.values["sound_is_on"] = -1;
  Open();
  Press("ButtonNextPressed");
  Press("characters[2]");
  Press("ButtonHomePressed");
  // Page 1 and skin 1 * 6 + 2 = 8 show that the presses did their work, so the silence is not just
  // a flow that never ran.
  EXPECT_EQ(m->pageIndex, 1);
  EXPECT_EQ(m->currentSkinId, 8);
  EXPECT_TRUE(te.audio.played.empty());
}

TEST_F(MainScreen, TapsBetweenFiguresAndOnBarsOpenNothing) {
  Open();
  // The points are in canvas units and are converted to screen positions before the tap.
  for (engine::Vec2 canvas :
       {engine::Vec2{360, 700}, engine::Vec2{250, 40}, engine::Vec2{8, 1200}}) {
    test_helpers::Tap(te, e.GetCanvas().CanvasToScreen(canvas));
    EXPECT_FALSE(m->characterShow->GetObject().ActiveSelf()) << canvas.x << "," << canvas.y;
  }
  EXPECT_TRUE(te.audio.played.empty());
}

}  // namespace
