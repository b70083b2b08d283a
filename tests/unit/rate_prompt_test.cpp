// The rate prompt's counter on its own, over the test preferences, with no main screen around
// it: due on every third start until Rate us was pressed, every start counted and flushed.
#include <gtest/gtest.h>

#include "main_screen/rate_prompt.h"
#include "platform/test/test_services.h"

namespace {

TEST(RatePrompt, DueOnEveryThirdStartUntilReviewed) {
  testing_services::MemoryPrefs prefs;
  main_screen::RatePrompt prompt;
  prompt.Attach(prefs);
  std::vector<bool> due;
  for (int start = 1; start <= 6; ++start) due.push_back(prompt.CountStartAndIsDue());
  EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(prefs.GetInt("play_count", 0), 6);
  EXPECT_EQ(prefs.saves, 6) << "each start flushed";

  prompt.MarkReviewed();
  EXPECT_EQ(prefs.GetInt("already_reviewed", 0), 1);
  for (int start = 7; start <= 9; ++start) EXPECT_FALSE(prompt.CountStartAndIsDue()) << start;
  EXPECT_EQ(prefs.GetInt("play_count", 0), 9) << "still counted once reviewed";
}

}  // namespace
