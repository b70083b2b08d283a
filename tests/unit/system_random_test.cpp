/*
 * Checks that Range draws from its minimum up to but not including its end, and gives the minimum
 * where that leaves nothing to draw.
 */
#include "platform/linux/system_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(SystemRandom, EmptyOrInvertedRangeGivesItsMinimum) {
  platform_linux::SystemRandom random;
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(SystemRandom, DrawsCoverTheRangeAndNeverItsEnd) {
  platform_linux::SystemRandom random;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  // Missing one of five values in 2000 fair draws has a chance far below 1e-150.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

// The width, 2^32 - 1, does not fit an int. With fair draws, 200 of one sign have a chance of
// about 2^-199.
TEST(SystemRandom, TheWidestRangeSpansBothSigns) {
  platform_linux::SystemRandom random;
  std::set<bool> negative;
  for (int i = 0; i < 200; ++i) negative.insert(random.Range(INT_MIN, INT_MAX) < 0);
  EXPECT_EQ(negative.size(), 2u);
}

}  // namespace
