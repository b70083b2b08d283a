// The panels as a player sees them: a column of buttons closes up over the rows a screen does not
// offer (More without a file picker or for an own skin, the viewer's Report for an own skin), the
// menu panels cover one another, every way out of a panel has one look, and the words that name
// the pointer say click or tap as the pointer in use is a mouse or a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/png.h"
#include "main_scene_fixture.h"

namespace {

std::string SkinPng() {
  engine::Texture image(64, 64);
  std::fill(image.Pixels().begin(), image.Pixels().end(), engine::Color32{80, 128, 48, 255});
  const std::vector<uint8_t> png = engine::EncodePng(image);
  return {png.begin(), png.end()};
}

// The main screen over the test services, one per case: a front end with or without a picker.
struct MainScreen {
  explicit MainScreen(bool picker = true) {
    te.picker.available = picker;
    scenes::RegisterScenes(te.engine);
    EXPECT_TRUE(te.engine.LoadSceneNow("Main"));
    te.Frames(1);
  }
  engine::Object& Find(const std::string& path) {
    engine::Object* o = te.engine.CurrentScene()->Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    return *Find(path).GetComponent<T>();
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  engine::Rect At(const std::string& path) { return Get<engine::Widget>(path).CanvasRect(); }
  void Press(const std::string& path) {
    test_helpers::Tap(te, test_helpers::PressPoint(te.engine, Find(path)));
  }
  void OpenOwnSkin() {
    te.app.OpenSkinFile({"mine.png", SkinPng(), ""});
    te.Frames(1);
  }
  testing_services::TestEngine te{PW_ASSET_DIR};
};

const char* const MORE_ROWS[] = {"panelMore/ButtonSaveMCPCPressed", "panelMore/ButtonRateUsClicked",
                                 "panelMore/ButtonPrivacyClicked", "panelMore/ButtonAboutPressed",
                                 "panelMore/ButtonOpenSkinPressed"};

TEST(PanelLayout, MoreClosesUpOverTheRowsItDoesNotOfferAndItsCardWithThem) {
  // Every row offered: the web page (a file picker) with a catalog skin.
  MainScreen full;
  full.Press("ButtonMorePressed");
  std::vector<engine::Rect> places;
  for (const char* row : MORE_ROWS) places.push_back(full.At(row));
  const engine::Rect close = full.At("panelMore/ButtonClosePanelMorePressed");
  const engine::Rect card = full.At("panelMore/card");
  const float step = places[1].y - places[0].y;

  const struct {
    const char* name;
    bool picker, ownSkin;
    std::vector<int> rows;  // of MORE_ROWS, top to bottom
  } CASES[] = {
      {"picker, catalog skin", true, false, {0, 1, 2, 3, 4}},
      {"no picker, catalog skin", false, false, {0, 1, 2, 3}},
      {"picker, own skin", true, true, {1, 2, 3, 4}},
      {"no picker, own skin", false, true, {1, 2, 3}},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    MainScreen p(c.picker);
    if (c.ownSkin) p.OpenOwnSkin();
    p.Press("ButtonMorePressed");
    for (size_t i = 0; i < std::size(MORE_ROWS); ++i) {
      const auto at = std::find(c.rows.begin(), c.rows.end(), static_cast<int>(i));
      ASSERT_EQ(p.Shown(MORE_ROWS[i]), at != c.rows.end()) << MORE_ROWS[i];
      if (at != c.rows.end()) {
        EXPECT_EQ(p.At(MORE_ROWS[i]).y, places[at - c.rows.begin()].y) << MORE_ROWS[i];
      }
    }
    const float room = step * static_cast<float>(std::size(MORE_ROWS) - c.rows.size());
    EXPECT_EQ(p.At("panelMore/ButtonClosePanelMorePressed").y, close.y - room);
    EXPECT_EQ(p.At("panelMore/card").y, card.y);
    EXPECT_EQ(p.At("panelMore/card").h, card.h - room);
  }
}

TEST(PanelLayout, TheViewersPackTakesReportsPlaceForAnOwnSkinAndGivesItBack) {
  MainScreen s;
  s.Press("characters[0]");
  const float report = s.At("ButtonReportSkinPressed").y, pack = s.At("ButtonPackPressed").y;
  s.OpenOwnSkin();
  EXPECT_FALSE(s.Shown("ButtonReportSkinPressed"));
  EXPECT_EQ(s.At("ButtonPackPressed").y, report);
  s.Press("ButtonHomePressed");
  s.Press("characters[1]");
  EXPECT_TRUE(s.Shown("ButtonReportSkinPressed"));
  EXPECT_EQ(s.At("ButtonReportSkinPressed").y, report);
  EXPECT_EQ(s.At("ButtonPackPressed").y, pack);
}

// At every text size, however each card grew for its text.
TEST(PanelLayout, AboutAndTheSlidesCoverTheCardsTheyOpenOver) {
  auto covers = [](engine::Rect front, engine::Rect back) {
    return front.x <= back.x && front.y <= back.y && front.x + front.w >= back.x + back.w &&
           front.y + front.h >= back.y + back.h;
  };
  for (const float textScale : {1.f, 1.3f, 1.6f}) {
    SCOPED_TRACE(textScale);
    MainScreen s;
    s.te.engine.GetCanvas().textScale = textScale;
    s.Press("ButtonMorePressed");
    const engine::Rect more = s.At("panelMore/card");
    s.Press("ButtonAboutPressed");
    const engine::Rect about = s.At("panelAbout/card");
    EXPECT_TRUE(covers(about, more));
    s.Press("PanelGuidelineIOS.Show");
    const engine::Rect slides = s.At("panelGuidelineIOS/card");
    EXPECT_TRUE(covers(slides, more));
    EXPECT_TRUE(covers(slides, about));
  }
}

// Close on every panel, and the rate prompt's Not now: the quiet look, one for all.
TEST(PanelLayout, EveryWayOutOfAPanelLooksAlike) {
  MainScreen s;
  const char* const WAYS_OUT[] = {
      "ButtonClosePanelFavoritePressed",   "ButtonClosePanelSavePressed",
      "ButtonClosePanelReportSkinPressed", "ButtonClosePanelMorePressed",
      "ButtonClosePanelAboutPressed",      "PanelGuidelineIOS.Hide",
      "ButtonClosePanelRatePressed"};
  std::map<std::string, std::vector<std::string>> looks;
  for (const char* button : WAYS_OUT) {
    const engine::Color fill = s.Get<engine::Image>(button).color;
    const engine::Text& label = s.Get<engine::Text>(std::string(button) + "/label");
    char look[96];
    std::snprintf(look, sizeof look, "fill %.3f %.3f %.3f, ink %.3f %.3f %.3f, %.0f", fill.r,
                  fill.g, fill.b, label.color.r, label.color.g, label.color.b, label.fontSize);
    looks[look].push_back(button);
  }
  EXPECT_EQ(looks.size(), 1u) << testing::PrintToString(looks);
  const engine::Color save = s.Get<engine::Image>("ButtonSaveGalleryPressed").color;
  const engine::Color close = s.Get<engine::Image>("ButtonClosePanelSavePressed").color;
  EXPECT_NE((std::array<float, 3>{save.r, save.g, save.b}),
            (std::array<float, 3>{close.r, close.g, close.b}))
      << "quieter than the panel's own actions";
}

TEST(PointerWords, SayClickWithAMouseAndTapWithAFinger) {
  for (const bool touchScreen : {false, true}) {
    testing_services::TestEngine te{PW_ASSET_DIR};
    scenes::RegisterScenes(te.engine);
    te.engine.GetInput().ExpectTouch(touchScreen);
    ASSERT_TRUE(te.engine.LoadSceneNow("Main"));
    te.engine.CurrentScene()->Find("panelReportSkin")->SetActive(true);  // as Report opens it
    te.Frames(1);
    engine::Object& field = *te.engine.CurrentScene()->Find("reportReasonsInput/text");
    auto words = [&] { return field.GetComponent<engine::Text>()->text; };
    SCOPED_TRACE(touchScreen ? "a touch screen" : "a desktop");
    EXPECT_EQ(words(),
              touchScreen ? "Tap to tell us why (optional)" : "Click to tell us why (optional)")
        << "before any pointer";
    const engine::Vec2 somewhere{100, 100};
    te.engine.GetInput().PointerDown(somewhere, 3);  // a finger
    te.engine.GetInput().PointerUp(somewhere, 3);
    te.Frames(1);
    EXPECT_EQ(words(), "Tap to tell us why (optional)");
    te.engine.GetInput().PointerMoved(somewhere);  // the mouse
    te.Frames(1);
    EXPECT_EQ(words(), "Click to tell us why (optional)");
    // Reached by Tab, the box asks for typing; a pointer's press brings the pointer's words back.
    te.engine.GetInput().KeyDown(engine::Key::Tab);
    te.engine.GetInput().KeyUp(engine::Key::Tab);
    te.Frames(1);
    EXPECT_EQ(words(), "Type to tell us why (optional)");
    te.engine.GetInput().PointerDown(somewhere, 3);
    te.engine.GetInput().PointerUp(somewhere, 3);
    te.Frames(1);
    EXPECT_EQ(words(), "Tap to tell us why (optional)");
  }
}

TEST(PointerWords, TheWelcomeScreenAsksForAClickOrATap) {
  testing_services::TestEngine te{PW_ASSET_DIR};
  scenes::RegisterScenes(te.engine);
  ASSERT_TRUE(te.engine.LoadSceneNow("Welcome"));
  engine::Object& caption = *te.engine.CurrentScene()->Find("tapToContinueText");
  for (int i = 0; i < 600 && !caption.ActiveInHierarchy(); ++i) te.Frames(1);  // the count ends
  ASSERT_TRUE(caption.ActiveInHierarchy());
  const engine::Text& text = *caption.GetComponent<engine::Text>();
  EXPECT_EQ(text.text, "Click to continue");
  te.engine.GetInput().PointerMoved({10, 10}, 7);
  te.Frames(1);
  EXPECT_EQ(text.text, "Tap to continue");
}

}  // namespace
