// The one file writer: whole contents or the old file, never a write through a link or into a
// device, and no temp file left behind.
#include "platform/linux/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/linux/png_file.h"
#include "platform/linux/posix_files.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform_linux::WriteFileAtomically;
using testing::HasSubstr;

// A unix socket bound at `path` for the length of a test.
class UnixSocket {
 public:
  explicit UnixSocket(const fs::path& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(path.string().size(), sizeof address.sun_path) << path;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << path << ": " << std::strerror(errno);
  }
  ~UnixSocket() { close(fd_); }
  UnixSocket(const UnixSocket&) = delete;
  UnixSocket& operator=(const UnixSocket&) = delete;

 private:
  int fd_;
};

// Under CI and ./pw test every case must run; run by hand, one that cannot may be left out.
bool EveryCaseMustRun() {
  const char* ci = std::getenv("CI");
  const char* all = std::getenv("PW_ALL_TOOLS");
  std::string value = ci ? ci : "";
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value == "true" || value == "1" || (all && std::string(all) == "1");
}

// Without the right to make device nodes (root has it) the device case cannot run.
void NoDeviceNode(const fs::path& path, int error) {
  const std::string why = "cannot make the device node " + path.string() + " (" +
                          std::strerror(error) + "): the device case needs root";
  if (EveryCaseMustRun())
    ADD_FAILURE() << why;
  else
    std::cout << "note: " << why << ", so it did not run\n";
}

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
  ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0) << std::strerror(errno);
  UnixSocket socket(dir / "socket.png");
  std::vector<std::string> made = {"dangling.png", "elsewhere", "fifo.png",
                                   "folder.png",   "link.png",  "socket.png"};
  struct Case {
    std::string path;
    const char* kind;
  };
  std::vector<Case> cases = {
      {dir / "link.png", "a symbolic link"}, {dir / "dangling.png", "a symbolic link"},
      {dir / "folder.png", "a folder"},      {dir / "fifo.png", "a FIFO"},
      {dir / "socket.png", "a socket"},
  };
  // A device node of the null device's numbers, made here: root may make one, others not.
  const fs::path device = dir / "device.png";
  if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    cases.push_back({device, "a device"});
    made.push_back("device.png");
    std::sort(made.begin(), made.end());
  } else {
    NoDeviceNode(device, errno);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string error = WriteFileAtomically(c.path, "data");
    EXPECT_THAT(error, HasSubstr("refusing to write " + c.path + ": it is " + c.kind));
  }
  EXPECT_EQ(ReadFileBytes(elsewhere), "keep me");
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.png"));
  EXPECT_TRUE(fs::is_socket(dir / "socket.png"));
  if (fs::exists(device)) {
    EXPECT_TRUE(fs::is_character_file(device));
  }
  EXPECT_EQ(Names(), made);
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
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  EXPECT_THAT(files.WriteAll(fifo, {1}), HasSubstr("refusing"));
  EXPECT_TRUE(fs::is_fifo(fifo));

  platform_linux::PosixFiles blocked((dir / "cache/skin.png/sub").string(), log);
  EXPECT_EQ(blocked.TemporaryCachePath(), "");
  EXPECT_EQ(blocked.TemporaryCachePath(), "");
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("skin.png"));
}

}  // namespace
