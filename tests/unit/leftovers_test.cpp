// What a write cut off by a kill leaves, cleared at the next start: only the writers' own names,
// never a write still under way; and a folder swapped in never stands beside a second copy.
#include "platform/linux/leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "platform/linux/posix_files.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(Leftovers, OnlyTheWritersOwnNamesOfTheRightKindAreRemoved) {
  TempFolder temp;
  engine::Log log;
  platform_linux::PosixFiles files((temp / "cache").string(), log);
  const std::string folder = (temp / "games/skin_packs").string();
  struct Entry {
    std::string name;
    enum { FILE, FOLDER, LINK } kind;
    bool removed;
  } const entries[] = {
      {".Skin2.png.tmp-0123456789abcdef", Entry::FILE, true},
      {".Pebblewick Skin 3.new-Ab12Cd", Entry::FOLDER, true},
      {"Skin2.png.tmp-0123456789abcdef", Entry::FILE, false},   // not hidden
      {".tmp-0123456789abcdef", Entry::FILE, false},            // no name before it
      {".Skin2.png.tmp-0123456789abcdeg", Entry::FILE, false},  // not hex
      {".Skin2.png.tmp-0123456789ABCDEF", Entry::FILE, false},  // not the writer's digits
      {".Skin2.png.tmp-0123456789abcde", Entry::FILE, false},   // one digit short
      {".Pack.new-Ab12C", Entry::FOLDER, false},                // one letter short
      {".Pack.new-Ab1-Cd", Entry::FOLDER, false},               // not a letter
      {".a.tmp-0123456789abcdef.png", Entry::FILE, false},      // ends otherwise
      {".x.tmp-fedcba9876543210", Entry::FOLDER, false},        // a folder of a file's name
      {".Pack.new-Zz99zz", Entry::FILE, false},                 // a file of a folder's name
      {".y.tmp-00000000000000ff", Entry::LINK, false},          // a link is never followed
      {"Pebblewick Skin 3", Entry::FOLDER, false},
  };
  const std::string outside = temp.Write("outside/keep.txt", "keep");
  for (const Entry& e : entries) {
    const fs::path path = fs::path(folder) / e.name;
    if (e.kind == Entry::FILE) temp.Write(fs::relative(path, temp.Path()), "x");
    if (e.kind == Entry::FOLDER)
      temp.Write(fs::relative(path / "manifest.json", temp.Path()), "{}");
    if (e.kind == Entry::LINK) fs::create_symlink(outside, path);
  }
  // A pack folder being built is staged one level above the packs.
  temp.Write("games/.Pebblewick Favorites.new-q1W2e3/manifest.json", "{}");
  temp.Write("games/.Pebblewick Favorites.new-q1W2e/manifest.json", "{}");

  files.RemoveLeftovers(folder);
  for (const Entry& e : entries)
    EXPECT_EQ(fs::exists(fs::symlink_status(fs::path(folder) / e.name)), !e.removed) << e.name;
  EXPECT_EQ(Names(temp / "games"),
            (std::set<std::string>{".Pebblewick Favorites.new-q1W2e", "skin_packs"}));
  EXPECT_EQ(ReadFileBytes(outside), "keep");
  EXPECT_EQ(log.Lines().size(), 3u) << "one line for each removal";
  files.RemoveLeftovers((temp / "no such folder").string());  // nothing to clear, no line
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Leftovers, AWriteUnderWayIsPassedByAndAClearedTempIsNotWrittenTo) {
  TempFolder temp;
  engine::Log log;
  const std::string writing = temp.Write(".Skin0.png.tmp-00112233445566ff", "half");
  const int fd = open(writing.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_TRUE(platform_linux::HoldForWriting(fd));
  platform_linux::RemoveLeftoversIn(temp.Path().string(), log);
  EXPECT_TRUE(fs::exists(writing)) << "another running copy is writing it";
  close(fd);

  // A writer that made its temp just before a start cleared it learns so when it takes hold.
  const int late = open(writing.c_str(), O_RDONLY | O_CLOEXEC);
  platform_linux::RemoveLeftoversIn(temp.Path().string(), log);
  EXPECT_FALSE(fs::exists(writing));
  EXPECT_FALSE(platform_linux::HoldForWriting(late));
  close(late);
}

// A copy of the program installs the same pack over and over and is killed at some point; all
// along, the packs folder holds one copy at most, and after the kill one whole copy, with the
// rest cleared at the next start.
TEST(Leftovers, APackSwappedInNeverStandsBesideASecondCopyEvenWhenKilled) {
  TempFolder temp;
  const fs::path packs = temp / "com.mojang/skin_packs";
  const std::string target = (packs / "Pebblewick Favorites").string();
  std::vector<engine::ZipEntry> pack;
  for (int i = 0; i < 24; ++i)
    pack.push_back({"skin" + std::to_string(i) + ".png", std::vector<uint8_t>(16 * 1024, 'p')});
  pack.push_back({"manifest.json", {'{', '}'}});
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const pid_t copy = fork();
    if (copy == 0) {
      engine::Log own;
      platform_linux::PosixFiles files((temp / "cache").string(), own);
      for (;;)
        if (!files.ReplaceFolder(target, pack).empty()) _exit(1);
    }
    // Watched from the first copy in place for a while that differs from round to round, so
    // that the kill falls at other steps of the swap.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (!fs::exists(target + "/manifest.json") && Clock::now() < giveUp) {
    }
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(150 + 37 * round);
    size_t most = 0;
    while (Clock::now() < end) most = std::max(most, Names(packs).size());
    kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy failed on its own";
    EXPECT_EQ(most, 1u) << "two folders in the packs folder at once";
    ASSERT_EQ(Names(packs), std::set<std::string>{"Pebblewick Favorites"});
    EXPECT_EQ(Names(target).size(), pack.size()) << "the copy there is whole";

    engine::Log log;
    platform_linux::PosixFiles files((temp / "cache").string(), log);
    files.RemoveLeftovers(packs.string());
    EXPECT_EQ(Names(temp / "com.mojang"), std::set<std::string>{"skin_packs"});
  }
}

}  // namespace
