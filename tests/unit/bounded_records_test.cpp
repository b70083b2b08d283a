// The engine log and the headless recordings keep the newest entries and count the rest, so a
// long session stays the same size.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/headless/recordings.h"

namespace {

TEST(BoundedLog, KeepsTheNewestLinesAndSaysWhatWasDroppedUnread) {
  engine::Log log;
  const size_t extra = 25;
  for (size_t i = 0; i < engine::Log::MAX_LINES + extra; ++i)
    log.Write("line " + std::to_string(i));
  EXPECT_EQ(log.Lines().size(), engine::Log::MAX_LINES);
  EXPECT_EQ(log.Lines().front(), "line " + std::to_string(extra));
  EXPECT_EQ(log.Dropped(), extra);
  std::vector<std::string> taken = log.TakeNew();
  ASSERT_EQ(taken.size(), engine::Log::MAX_LINES + 1);
  EXPECT_EQ(taken[0], "log: 25 older lines were dropped unread (the log keeps the newest 4000)");
  EXPECT_EQ(taken[1], "line 25");
  EXPECT_EQ(taken.back(), "line " + std::to_string(engine::Log::MAX_LINES + extra - 1));

  // Lines already taken are dropped first, without a notice.
  log.Write("after");
  EXPECT_EQ(log.TakeNew(), std::vector<std::string>{"after"});
  EXPECT_EQ(log.Dropped(), extra + 1);
  EXPECT_EQ(log.Lines().back(), "after");
}

TEST(BoundedRecordings, SoundsAndLinksKeepTheNewestEntries) {
  headless::RecordingAudio audio;
  headless::RecordingLinks links;
  for (size_t i = 0; i < headless::MAX_RECORDED + 3; ++i) {
    audio.PlayOneShot("click", static_cast<float>(i));
    links.OpenUrl("https://example.org/" + std::to_string(i));
  }
  ASSERT_EQ(audio.played.size(), headless::MAX_RECORDED);
  EXPECT_EQ(audio.played.front().volume, 3.f);
  EXPECT_EQ(audio.dropped, 3u);
  ASSERT_EQ(links.opened.size(), headless::MAX_RECORDED);
  EXPECT_EQ(links.opened.front(), "https://example.org/3");
  EXPECT_EQ(links.dropped, 3u);
}

}  // namespace
