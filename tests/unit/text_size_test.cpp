// The player's text size as stored: one of the steps is kept, anything else reads as 100 %, and
// with nothing stored the system's own text size picks the nearest step. Choosing in More takes
// the next step, stores it and draws at it in the same frame.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/browser_text_size.h"
#include "engine/text_size.h"
#include "main_scene_fixture.h"

namespace {

using Value = engine::PreferenceStore::Value;

TEST(TextSize, AStoredStepIsKeptAnythingElseIsOneHundredAndNothingFollowsTheSystem) {
  const struct {
    const char* name;
    std::optional<Value> stored;
    float system;
    int percent;
  } CASES[] = {
      {"nothing stored, the usual system size", std::nullopt, 1, 100},
      {"nothing stored, a large system size", std::nullopt, 1.25f, 130},
      {"nothing stored, a very large system size", std::nullopt, 1.5f, 160},
      {"nothing stored, a system size past the steps", std::nullopt, 2.5f, 160},
      {"nothing stored, a small system size", std::nullopt, 0.75f, 100},
      {"nothing stored, no system size", std::nullopt, std::nanf(""), 100},
      {"130 stored", Value{130}, 1, 130},
      {"160 stored over a usual system size", Value{160}, 1, 160},
      {"100 stored over a large system size", Value{100}, 1.5f, 100},
      {"a size between the steps", Value{120}, 1.5f, 100},
      {"a negative size", Value{-160}, 1, 100},
      {"zero", Value{0}, 1.25f, 100},
      {"a text", Value{std::string("160")}, 1.5f, 100},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    testing_services::MemoryPrefs prefs;
    if (c.stored) prefs.values[engine::KEY_TEXT_SIZE] = *c.stored;
    EXPECT_EQ(engine::ChosenTextSize(prefs, c.system), c.percent);
  }
}

// The browser's default font size, as the page reads it, gives the system's text scale.
TEST(TextSize, TheBrowsersDefaultFontSizeIsTheSystemsTextScale) {
  const struct {
    double px;
    float scale;
  } CASES[] = {{16, 1}, {20, 1.25f}, {24, 1.5f},        {12, 0.75f},
               {0, 1},  {-16, 1},    {std::nan(""), 1}, {1e9, 1}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.px);
    EXPECT_FLOAT_EQ(app::BrowserTextScale(c.px), c.scale);
  }
  testing_services::MemoryPrefs nothingStored;
  EXPECT_EQ(engine::ChosenTextSize(nothingStored, app::BrowserTextScale(20)), 130)
      << "the browser's Large";
  EXPECT_EQ(engine::ChosenTextSize(nothingStored, app::BrowserTextScale(24)), 160)
      << "the browser's Very large";
}

using TextSizeInMore = MainSceneFixture;

TEST_F(TextSizeInMore, EachPressTakesTheNextStepStoresItAndDrawsAtItAtOnce) {
  Open();
  Press("ButtonMorePressed");
  const engine::Text& label = Get<engine::Text>("ButtonTextSizeClicked/currentTextSizeText");
  EXPECT_EQ(label.text, "Text size : 100 %");
  const float before = Get<engine::Widget>("panelMore/card").rect.h;
  const int saves = te.prefs.saves;
  TakeSounds();
  for (const int percent : {130, 160, 100}) {
    SCOPED_TRACE(percent);
    Press("ButtonTextSizeClicked");
    EXPECT_EQ(label.text, engine::TextSizeLabel(percent));
    EXPECT_FLOAT_EQ(e.GetCanvas().textScale, percent / 100.f);
    EXPECT_EQ(te.prefs.GetInt(engine::KEY_TEXT_SIZE, 0), percent);
  }
  EXPECT_EQ(te.prefs.saves, saves + 3) << "flushed at each change";
  EXPECT_EQ(TakeSounds(), std::vector<testing_services::OneShot>(3, CLICK));
  // The longest row wraps at 160 % and the card makes room for it in the frame of the press.
  Press("ButtonTextSizeClicked");
  Press("ButtonTextSizeClicked");
  EXPECT_GT(Get<engine::Widget>("panelMore/card").rect.h, before);
  EXPECT_GT(Get<engine::Widget>("panelMore/ButtonSaveMCPCPressed").rect.h,
            Get<engine::Widget>("panelMore/ButtonRateUsClicked").rect.h);
}

}  // namespace
