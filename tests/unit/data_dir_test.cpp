/*
 * Checks how the data folder is chosen from the environment and how a folder path is created on
 * disk. The first part needs no file system and compares path texts. The rest works in a fresh
 * temporary folder per test, removed afterwards, and looks at the permission bits and error texts
 * that creation leaves.
 */
#include "platform/linux/data_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "scoped_env.h"

namespace {

namespace fs = std::filesystem;
using platform_linux::DefaultDataDir;
using platform_linux::EnsureDirectory;
using testing::HasSubstr;

TEST(DefaultDataDir, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
  struct Case {
    const char* xdgDataHome;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/home", "/data/home/pebblewick"},
      {nullptr, "/home/ada/.local/share/pebblewick"},
      {"", "/home/ada/.local/share/pebblewick"},
      {"relative/dir", "/home/ada/.local/share/pebblewick"},
  };
  ScopedEnv home("HOME", "/home/ada");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(DefaultDataDir(), c.expected);
  }
}

class EnsureDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "pw_dir_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // mkdtemp makes the folder 0700, the same mode that new folders must get. With 0755 a test can
    // tell whether an existing folder was changed.
    chmod(root.c_str(), 0755);
  }
  void TearDown() override { fs::remove_all(root); }

  static mode_t Mode(const std::string& path) {
    // Zeroed first, so a failed stat gives mode 0, which matches no expected mode.
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }

  std::string root;
};

TEST_F(EnsureDirectoryTest, CreatesMissingParentsPrivateToTheUser) {
  // The doubled and the trailing slash must not count as folders with empty names.
  const std::string target = root + "/share//pebblewick/";
  std::string error;
  ASSERT_TRUE(EnsureDirectory(target, &error)) << error;
  EXPECT_TRUE(fs::is_directory(root + "/share/pebblewick"));
  EXPECT_EQ(Mode(root + "/share"), 0700u);
  EXPECT_EQ(Mode(root + "/share/pebblewick"), 0700u);
  EXPECT_EQ(Mode(root), 0755u) << "a folder that was there already is left alone";
  EXPECT_TRUE(EnsureDirectory(target, &error)) << "an existing folder is fine: " << error;
}

TEST_F(EnsureDirectoryTest, FailureNamesTheFolderAndTheReason) {
  std::ofstream(root + "/file") << "x";
  // One byte over the limit for a single name, so the system refuses it whoever runs the test.
  const std::string tooLong = root + "/" + std::string(NAME_MAX + 1, 'x');
  struct Case {
    std::string path;
    std::string blocked;
    std::string reason;
  };
  // The blank after "/file " in the first case makes sure that the error names the file in the
  // way, not the longer path below it.
  const Case cases[] = {
      {root + "/file/pebblewick", root + "/file ", "not a folder"},
      {root + "/file", root + "/file", "not a folder"},
      {tooLong + "/pebblewick", tooLong, std::strerror(ENAMETOOLONG)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(EnsureDirectory(c.path, &error));
    EXPECT_THAT(error, HasSubstr(c.blocked));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
  EXPECT_FALSE(EnsureDirectory(root + "/file/a/b", nullptr)) << "no error text wanted";
}

}  // namespace
