// What a screen reader is offered of the real screens: the buttons and texts of the topmost
// screen or panel in reading order, the names of icon buttons and figures, the alert's lines as
// read out, a press made through the tree, and no change reported while nothing changed.
#include "app/access_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "favorites/favorite_manager.h"
#include "favorites/panel_favorite.h"
#include "main_scene_fixture.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"

namespace {

using app::AccessNode;
using app::AccessRole;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Shared helpers over one tree. Each lookup refreshes the tree first, so names and indices belong
// to the scene as it is now; an index kept across a later refresh may point at another node.
struct AccessTreeTest : MainSceneFixture {
  app::AccessTree tree;

  std::vector<std::string> Names(AccessRole role) {
    tree.Refresh(e);
    std::vector<std::string> names;
    for (const AccessNode& n : tree.Nodes())
      if (n.role == role) names.push_back(n.name);
    return names;
  }
  std::vector<std::string> All() {
    tree.Refresh(e);
    std::vector<std::string> names;
    for (const AccessNode& n : tree.Nodes()) names.push_back(n.name);
    return names;
  }
  // Gives the first node of that name. When there is none the test is marked failed and the index
  // returned is one past the end, which Press refuses.
  size_t IndexOf(const std::string& name) {
    tree.Refresh(e);
    for (size_t i = 0; i < tree.Nodes().size(); ++i)
      if (tree.Nodes()[i].name == name) return i;
    ADD_FAILURE() << "no node named " << name;
    return tree.Nodes().size();
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The frame afterwards
  // lets the scene act on the press before anything is looked up again.
  void PressNamed(const std::string& name) {
    ASSERT_TRUE(tree.Press(e, IndexOf(name))) << name;
    te.Frames(1);
  }
};

// One screen to check: `open` runs on the freshly opened grid and makes the presses that lead from
// there to the screen, whose name also becomes part of the test's name.
struct ScreenCase {
  const char* screen;
  std::function<void(AccessTreeTest&)> open;
  std::vector<std::string> buttons;  // all there
  std::vector<std::string> texts;    // all there
  std::vector<std::string> absent;   // of the screen under it
};

const std::vector<ScreenCase> SCREENS = {
    {"grid",
     [](AccessTreeTest&) {},
     {"Favorites", "Menu", "Sound on", "First page", "Previous page", "Shuffle", "Next page",
      "Skin # 1", "Skin # 6"},
     {"Pebblewick", "1 / 337"},
     {"Home", "Close"}},
    {"viewer",
     [](AccessTreeTest& t) { t.Press("characters[2]"); },
     {"Turn left", "Home", "Turn right", "Favorite", "Save", "Report", "Favorites", "Menu"},
     {"# 3"},
     {"Next page", "Skin # 1"}},
    {"save panel",
     [](AccessTreeTest& t) {
       // The panel is reached through the viewer of the first skin, so the names that must be
       // absent are the viewer's, not the grid's.
       t.Press("characters[0]");
       t.Press("ButtonSavePressed");
     },
     {"Save to Gallery", "Use in Minecraft", "Share", "Close"},
     {},
     {"Home", "Menu", "# 1"}},
    {"More panel",
     [](AccessTreeTest& t) { t.Press("ButtonMorePressed"); },
     {"Rate us", "Privacy Policy", "About", "Close"},
     {"More"},
     {"Next page", "Pebblewick"}},
    {"favorites panel",
     [](AccessTreeTest& t) { t.Press("ButtonShowFavoritePressed"); },
     {"Empty slot", "Export pack", "Share", "Close"},
     {"Favorites"},
     {"Menu", "Skin # 1"}},
};

// The fixture already brings the test base class, so only the parameter interface is added; being
// an AccessTreeTest, it can be passed to `open` as it is.
class AccessTreeScreens : public AccessTreeTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(AccessTreeScreens, OfferTheirOwnButtonsAndTextsAndNothingOfTheScreenUnderThem) {
  const ScreenCase& c = GetParam();
  Open();
  c.open(*this);
  // A superset lets a screen offer more than is listed; what must not be there is caught by the
  // absent names below.
  EXPECT_THAT(Names(AccessRole::Button), IsSupersetOf(c.buttons));
  EXPECT_THAT(Names(AccessRole::Text), IsSupersetOf(c.texts));
  for (const std::string& name : c.absent) EXPECT_THAT(All(), Not(Contains(name)));
  // Whatever the tree offers is checked here, listed above or not: a nameless node could not be
  // announced, and one without an area has no place on the screen.
  for (const AccessNode& n : tree.Nodes()) {
    EXPECT_FALSE(n.name.empty()) << n.object->Path();
    EXPECT_GT(n.rect.w, 0) << n.name;
    EXPECT_GT(n.rect.h, 0) << n.name;
  }
}

INSTANTIATE_TEST_SUITE_P(, AccessTreeScreens, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           std::string name = info.param.screen;
                           // Test names may hold only letters, digits and underscores, so "save
                           // panel" becomes "save_panel".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(AccessTreeTest, ReadsRowsFromTheTopEachFromTheLeft) {
  Open();
  const std::vector<std::string> all = All();
  // The ranges below step four from either end, which needs at least four names.
  ASSERT_GE(all.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(all.begin(), all.begin() + 4),
              ElementsAre("Pebblewick", "Favorites", "Menu", "Sound on"));
  EXPECT_THAT(std::vector<std::string>(all.end() - 4, all.end()),
              ElementsAre("First page", "Previous page", "Shuffle", "Next page"));
  // Picked out by prefix, so this checks the order of the figures among themselves and not what
  // stands between them.
  std::vector<std::string> figures;
  for (const std::string& name : all)
    if (name.starts_with("Skin # ")) figures.push_back(name);
  EXPECT_THAT(figures,
              ElementsAre("Skin # 1", "Skin # 2", "Skin # 3", "Skin # 4", "Skin # 5", "Skin # 6"));
}

TEST_F(AccessTreeTest, ChangesOnlyWhenWhatItHoldsChanges) {
  Open();
  // The first refresh fills an empty tree, which counts as a change; the second finds nothing new.
  EXPECT_TRUE(tree.Refresh(e));
  EXPECT_FALSE(tree.Refresh(e));
  te.Frames(3);
  EXPECT_FALSE(tree.Refresh(e)) << "frames that change nothing";
  Press("ButtonNextPressed");
  // Refresh has to be asked before Names, which refreshes too and would use up the change.
  EXPECT_TRUE(tree.Refresh(e));
  EXPECT_THAT(Names(AccessRole::Button), Contains("Skin # 7"));
  Press("ButtonSoundClicked");
  EXPECT_TRUE(tree.Refresh(e));
  EXPECT_THAT(Names(AccessRole::Button), Contains("Sound off"));
}

TEST_F(AccessTreeTest, APressThroughTheTreeDoesWhatATapDoes) {
  Open();
  PressNamed("Next page");
  EXPECT_THAT(Names(AccessRole::Text), Contains("2 / 337"));
  // Six skins to a page put numbers 7 to 12 on the second page, so this figure exists only after
  // the press above.
  PressNamed("Skin # 8");
  EXPECT_TRUE(Shown("characterShow"));
  EXPECT_THAT(Names(AccessRole::Text), Contains("# 8"));
  EXPECT_FALSE(tree.Press(e, IndexOf("# 8"))) << "a text is no button";
  // The count of nodes is the first index past the end, and must be refused rather than read.
  EXPECT_FALSE(tree.Press(e, tree.Nodes().size()));

  // A panel a press opens takes the focus, and gives it back when it closes.
  PressNamed("Save");
  EXPECT_TRUE(Shown("panelSaveAndroid"));
  EXPECT_EQ(e.GetFocus().Focused(), &Find("ButtonSaveGalleryPressed"));
  PressNamed("Close");
  EXPECT_FALSE(Shown("panelSaveAndroid"));
  EXPECT_EQ(e.GetFocus().Focused(), &Find("ButtonSavePressed"));
}

TEST_F(AccessTreeTest, OneFocusTheTreesAndTheEngines) {
  Open();
  // Press and release are both given before the one frame, so no key is still down when the next
  // one comes.
  auto key = [&](engine::Key k) {
    e.GetInput().KeyDown(k);
    e.GetInput().KeyUp(k);
    te.Frames(1);
  };
  // An empty string means that no node has the focus, as on a screen just opened.
  auto focusedName = [&]() -> std::string {
    tree.Refresh(e);
    for (const AccessNode& n : tree.Nodes())
      if (n.focused) return n.name;
    return "";
  };
  EXPECT_EQ(focusedName(), "");
  key(engine::Key::Tab);
  // The title comes first in reading order but is a text, so the first Tab lands on the first
  // button.
  EXPECT_EQ(focusedName(), "Favorites");

  // A screen reader's focus moves the engine's, which Enter then presses.
  ASSERT_TRUE(tree.Focus(e, IndexOf("Next page")));
  EXPECT_EQ(e.GetFocus().Focused(), &Find("ButtonNextPressed"));
  EXPECT_TRUE(e.NeedsFrame(0)) << "the ring moves";
  // Focus answers whether it moved anything, so false covers both a node that already has the
  // focus and one that cannot take it. No frame has run since the call above: the move counts at
  // once.
  EXPECT_FALSE(tree.Focus(e, IndexOf("Next page"))) << "already there";
  EXPECT_FALSE(tree.Focus(e, IndexOf("1 / 337"))) << "a text takes no focus";
  te.Frames(1);
  EXPECT_EQ(focusedName(), "Next page");
  key(engine::Key::Enter);
  EXPECT_THAT(Names(AccessRole::Text), Contains("2 / 337"));

  // A panel takes the focus when it opens and gives it back when it closes.
  ASSERT_TRUE(tree.Focus(e, IndexOf("Skin # 7")));
  // Enter on the focused figure opens the viewer, where the Save button looked up next is found.
  key(engine::Key::Enter);
  ASSERT_TRUE(tree.Focus(e, IndexOf("Save")));
  key(engine::Key::Enter);
  EXPECT_EQ(focusedName(), "Save to Gallery");
  ASSERT_TRUE(tree.Focus(e, IndexOf("Close")));
  key(engine::Key::Enter);
  EXPECT_EQ(focusedName(), "Save");
}

// The page takes the tree after every frame, the one that loads a scene too, before the new
// scene's components have started and given the figures their skins and handlers.
TEST_F(AccessTreeTest, ATreeTakenBeforeTheScreenStartedLeavesNoFigureOut) {
  // The scene is loaded by hand instead of with Open, so that the first refresh comes before any
  // frame has run.
  scenes::RegisterScenes(e);
  ASSERT_TRUE(e.LoadSceneNow("Main"));
  // The result does not matter here. This early look must not settle what the tree holds: the
  // figures have to be there at the refresh after the first frame.
  tree.Refresh(e);
  te.Frames(1);
  EXPECT_THAT(Names(AccessRole::Button), IsSupersetOf({"Skin # 1", "Skin # 6"}));
}

TEST_F(AccessTreeTest, APressOnATurnButtonTurnsTheFigureAndLetsGo) {
  Open();
  Press("characters[0]");
  const float before = Find("characterShow/body").GetTransform().EulerAngles().y;
  ASSERT_TRUE(tree.Press(e, IndexOf("Turn right")));
  // The frames must outlast the hold that the press began; the last check of this test fails if
  // they do not.
  for (int frame = 0; frame < 60; ++frame) {
    te.Frames(1);
    tree.Refresh(e);  // as the page does after each frame
  }
  // Adding 360 keeps the difference from going negative across the wrap: from 350 to 10 gives -340
  // + 360 = 20.
  const float turned =
      std::fmod(Find("characterShow/body").GetTransform().EulerAngles().y - before + 360, 360);
  const float expected = main_screen::SceneMainManager::SPIN_SPEED * app::HOLD_SECONDS;
  // Taking the shorter way round makes the direction irrelevant: a turn from 10 to 350 reads as
  // 340, and 360 - 340 = 20. This holds only while the expected turn is under half a circle.
  EXPECT_NEAR(std::min(turned, 360 - turned), expected, 5);
  EXPECT_FALSE(e.GetInput().PointerHeld()) << "the hold ended";
}

TEST_F(AccessTreeTest, FiguresWithoutASkinAreNoButtons) {
  Open();
  // Skin 2021 is on the last page, which holds five skins.
  for (engine::Key key : {engine::Key::Digit2, engine::Key::Digit0, engine::Key::Digit2,
                          engine::Key::Digit1, engine::Key::Enter}) {
    // The digits are typed one a frame, and Enter then goes to the page of the number they make.
    e.GetInput().KeyDown(key);
    e.GetInput().KeyUp(key);
    te.Frames(1);
  }
  const std::vector<std::string> buttons = Names(AccessRole::Button);
  EXPECT_THAT(buttons, Contains("Skin # 2021"));
  // 336 full pages of six hold 2016 skins, which leaves 2017 to 2021 for page 337; its sixth
  // figure has no skin and must not be counted.
  EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                          [](const std::string& n) { return n.starts_with("Skin # "); }),
            5);
}

TEST_F(AccessTreeTest, TheAlertAndTheWaitingLineAreReadOutAsTheyShow) {
  Open();
  // The comma refreshes the tree before its nodes are taken, and a range-for evaluates that
  // expression once, not on each turn.
  for (const AccessNode& n : (tree.Refresh(e), tree.Nodes())) EXPECT_FALSE(n.live) << n.name;
  m->panelWaiting->Show("Sending the report of skin 4…");
  te.Frames(1);
  auto readOut = [&] {
    std::vector<std::string> live;
    for (const AccessNode& n : (tree.Refresh(e), tree.Nodes()))
      if (n.live) live.push_back(n.name);
    return live;
  };
  EXPECT_THAT(readOut(), ElementsAre("Sending the report of skin 4…"));
  // Hidden before the alert shows, so that the live lines found next are the alert's alone.
  m->panelWaiting->Hide();
  m->panelAlert->Show(true, "Skin is added!", "Skin is added to favorite.");
  te.Frames(1);
  std::vector<std::string> live, quiet;
  // The conditional picks one of the two lists itself, not a copy, so the name is added to the
  // right one.
  for (const AccessNode& n : (tree.Refresh(e), tree.Nodes()))
    (n.live ? live : quiet).push_back(n.name);
  EXPECT_THAT(live, ElementsAre("Skin is added!", "Skin is added to favorite."));
  EXPECT_THAT(quiet, ElementsAre("OK")) << "the alert is the topmost panel";
}

TEST_F(AccessTreeTest, FavoriteSlotsAreNamedForTheSkinTheyHold) {
  Open();
  // Ids count from zero and the names shown count from one, so id 16 is "Skin # 17".
  m->favoriteManager->AddSkinId(16);
  Press("ButtonShowFavoritePressed");
  const std::vector<std::string> buttons = Names(AccessRole::Button);
  ASSERT_FALSE(buttons.empty());
  EXPECT_THAT(buttons, Contains("Skin # 17"));
  // One slot of sixteen is filled, which leaves fifteen with the empty name.
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Empty slot"), 15);
}

TEST_F(AccessTreeTest, TheWelcomeScreensWordsAreTheButtonThatContinues) {
  scenes::RegisterScenes(e);
  ASSERT_TRUE(e.LoadSceneNow("Welcome"));
  te.Frames(1);
  EXPECT_THAT(Names(AccessRole::Text),
              IsSupersetOf({"Pebblewick", "2021 skins for your player", "Loading skins…"}));
  te.Frames(60);
  // The pattern refuses "0 %", so the count must have moved on by now.
  EXPECT_THAT(Names(AccessRole::Text), Contains(testing::MatchesRegex("[1-9][0-9]* %")))
      << "the count as it goes";
  // Ends as soon as the text shows; the limit of 600 frames keeps a load that never finishes from
  // hanging the test.
  for (int i = 0; i < 60 * 10 && !Shown("tapToContinueText"); ++i) te.Frames(1);
  const std::vector<std::string> buttons = Names(AccessRole::Button);
  // Exactly one button is required, which also makes the index below valid.
  ASSERT_EQ(buttons.size(), 1u);
  PressNamed(buttons[0]);
  // The scene need not change in the frame of the press, so up to 300 more are allowed.
  for (int i = 0; i < 60 * 5 && e.CurrentScene()->Name() != "Main"; ++i) te.Frames(1);
  EXPECT_EQ(e.CurrentScene()->Name(), "Main");
}

}  // namespace
