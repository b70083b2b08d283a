// The Linux analytics file: one JSON line per event, appended, with the app's frame clock as
// its time; the same objects kept for the driver; a path that is no regular file refused.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/linux/jsonl_analytics.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, so the files it makes cannot meet those of another run. The
// clock and the log are plain members that the test sets and reads directly.
struct JsonlAnalyticsFile : ::testing::Test {
  fs::path folder;
  engine::Clock clock;
  engine::Log log;

  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's in place, so the pattern has to be a
    // string that can be changed.
    std::string pattern = testing::TempDir() + "pw_analytics_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(JsonlAnalyticsFile, AppendsOneLinePerEventWithTheFrameClockAndKeepsTheSameObjects) {
  const fs::path path = folder / "analytics.jsonl";
  // The temporary stream closes at the end of this statement, so the old line is in the file
  // before any event is logged.
  std::ofstream(path) << "{\"name\":\"app_open\",\"time\":0.0}\n";  // a run before this one
  platform_linux::JsonlAnalytics analytics(path.string(), clock, log);
  // Times are written with at most three decimals: 3.58333325 becomes 3.583, and the whole number
  // 12 set below becomes 12.0.
  clock.frameClock = 3.58333325f;
  analytics.LogEvent(engine::Analytics::EVENT_LOGIN);
  clock.frameClock = 12;
  analytics.LogEvent(engine::Analytics::EVENT_APP_OPEN);
  EXPECT_EQ(Read(path),
            "{\"name\":\"app_open\",\"time\":0.0}\n"
            "{\"name\":\"login\",\"time\":3.583}\n"
            "{\"name\":\"app_open\",\"time\":12.0}\n");
  std::vector<nlohmann::json> kept = analytics.TakeNew();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].dump(), "{\"name\":\"login\",\"time\":3.583}");
  EXPECT_TRUE(analytics.TakeNew().empty()) << "each event is told once";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonlAnalyticsFile, ALinkOrAFolderInItsPlaceIsRefusedAndLoggedAndNothingIsWrittenThere) {
  const fs::path target = folder / "elsewhere.txt";
  std::ofstream(target) << "keep\n";
  for (bool link : {true, false}) {
    const fs::path path = folder / (link ? "linked.jsonl" : "folder.jsonl");
    if (link)
      fs::create_symlink(target, path);
    else
      fs::create_directory(path);
    platform_linux::JsonlAnalytics analytics(path.string(), clock, log);
    analytics.LogEvent(engine::Analytics::EVENT_LOGIN);
    // Both passes share one log, so the link leaves one line and the folder after it brings the
    // count to two.
    ASSERT_EQ(log.Lines().size(), link ? 1u : 2u);
    EXPECT_NE(log.Lines().back().find(path.string()), std::string::npos) << log.Lines().back();
    EXPECT_EQ(analytics.TakeNew().size(), 1u) << "the driver still hears of the event";
  }
  // Checked after both passes: a write that had followed the link would show up here.
  EXPECT_EQ(Read(target), "keep\n");
}

}  // namespace
