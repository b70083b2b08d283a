// The one file writer: whole contents or the old file, never a write through a link or into a
// device, and no temp file left behind.
#include "platform/linux/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/png_file.h"
#include "platform/linux/posix_files.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform_linux::WriteFileAtomically;
using testing::HasSubstr;

class AtomicFileTest : public testing::Test {
 protected:
  // Every name in the folder, so a leftover temp file shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempFolder temp;
  const fs::path dir = temp.Path();
};

TEST_F(AtomicFileTest, WritesAndReplacesKeepingTheFilesPermissions) {
  const std::string path = dir / "a.png";
  ASSERT_EQ(WriteFileAtomically(path, "first"), "");
  EXPECT_EQ(ReadFileBytes(path), "first");
  chmod(path.c_str(), 0600);
  ASSERT_EQ(WriteFileAtomically(path, std::string("sec\0nd", 6)), "");
  EXPECT_EQ(ReadFileBytes(path), std::string("sec\0nd", 6));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(), std::vector<std::string>{"a.png"});
}

// The old screenshot writer opened PATH.tmp without exclusive create, so a link placed there
// made the picture land in the link's target.
TEST_F(AtomicFileTest, ALinkAtTheOldTempNameIsNotWrittenThrough) {
  const fs::path elsewhere = dir / "elsewhere";
  std::ofstream(elsewhere) << "keep me";
  fs::create_symlink(elsewhere, dir / "shot.png.tmp");
  EXPECT_EQ(platform_linux::WritePngFile(dir / "shot.png", 1, 1, {{1, 2, 3, 255}}), "");
  EXPECT_EQ(ReadFileBytes(elsewhere), "keep me");
  EXPECT_EQ(ReadFileBytes(dir / "shot.png").substr(1, 3), "PNG");
}

TEST_F(AtomicFileTest, ATargetThatIsNotARegularFileIsRefused) {
  const fs::path elsewhere = dir / "elsewhere";
  std::ofstream(elsewhere) << "keep me";
  fs::create_symlink(elsewhere, dir / "link.png");
  fs::create_symlink(dir / "missing", dir / "dangling.png");
  fs::create_directory(dir / "folder.png");
  struct Case {
    std::string path;
    const char* kind;
  } cases[] = {
      {dir / "link.png", "a symbolic link"},
      {dir / "dangling.png", "a symbolic link"},
      {dir / "folder.png", "a folder"},
      {"/dev/full", "a device"},
      {"/dev/null", "a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string error = WriteFileAtomically(c.path, "data");
    EXPECT_THAT(error, HasSubstr("refusing to write " + c.path + ": it is " + c.kind));
  }
  EXPECT_EQ(ReadFileBytes(elsewhere), "keep me");
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"dangling.png", "elsewhere", "folder.png", "link.png"}));
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemp) {
  const std::string path = dir / "a.png";
  ASSERT_EQ(WriteFileAtomically(path, "old"), "");
  std::string error;
  {
    // Writes past the limit fail (EFBIG), as they would on a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limit);
    error = WriteFileAtomically(path, std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
  }
  EXPECT_THAT(error, HasSubstr("cannot write"));
  EXPECT_THAT(error, HasSubstr(dir.string()));
  EXPECT_THAT(error, HasSubstr("File too large"));
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.png"});
}

TEST_F(AtomicFileTest, AMissingFolderNamesThePathAndTheReason) {
  const std::string path = dir / "no/such/a.png";
  EXPECT_THAT(WriteFileAtomically(path, "x"), HasSubstr(path + ": No such file or directory"));
}

TEST_F(AtomicFileTest, TheFilesServiceWritesThroughItAndMakesItsCacheFolder) {
  engine::Log log;
  platform_linux::PosixFiles files((dir / "cache").string(), log);
  EXPECT_FALSE(files.DirectoryExists(dir / "cache"));
  EXPECT_EQ(files.TemporaryCachePath(), (dir / "cache").string());
  EXPECT_TRUE(files.DirectoryExists(dir / "cache"));
  const std::string shared = engine::Files::Join(files.TemporaryCachePath(), "skin.png");
  EXPECT_EQ(files.WriteAll(shared, {1, 2, 3}), "");
  EXPECT_EQ(ReadFileBytes(shared), "\x01\x02\x03");
  EXPECT_THAT(files.WriteAll("/dev/full", {1}), HasSubstr("refusing"));

  platform_linux::PosixFiles blocked((dir / "cache/skin.png/sub").string(), log);
  EXPECT_EQ(blocked.TemporaryCachePath(), "");
  EXPECT_EQ(blocked.TemporaryCachePath(), "");
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("skin.png"));
}

}  // namespace
