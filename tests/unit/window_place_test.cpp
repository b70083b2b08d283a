// The desktop window's first size on a work area, and its place kept between runs.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/window_place.h"
#include "tests/unit/temp_folder.h"

namespace {

TEST(WindowPlace, TheFirstWindowFitsTheWorkAreaAtNineBySixteen) {
  struct Case {
    int x, y, w, h;
    desktop::WindowPlace expected;
  } cases[] = {
      {0, 0, 1366, 768, {500, 58, 366, 652}},     // a laptop: the paging buttons on screen
      {0, 27, 1920, 1053, {708, 106, 503, 895}},  // below a top panel
      {100, 0, 300, 1000, {100, 233, 300, 533}},  // a narrow area: width-bound
      {0, 0, 1, 1, {0, 0, 1, 1}},                 // never an empty window
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::FitToWorkArea(c.x, c.y, c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(WindowPlace, KeptBetweenRunsAndBadFilesAreIgnored) {
  TempFolder temp;
  const std::string path = (temp / desktop::WINDOW_PLACE_FILE).string();
  EXPECT_FALSE(desktop::LoadWindowPlace(path)) << "no file yet";
  ASSERT_EQ(desktop::SaveWindowPlace(path, {-20, 40, 366, 652}), "");
  EXPECT_EQ(desktop::LoadWindowPlace(path), (desktop::WindowPlace{-20, 40, 366, 652}));
  for (const char* text : {"", "1 2 3", "1 2 0 400", "a b c d", "1 2 -5 400"}) {
    std::ofstream(path) << text;
    EXPECT_FALSE(desktop::LoadWindowPlace(path)) << '"' << text << '"';
  }
}

}  // namespace
