/*
 * Writes and reads small files that only their owner may open. Writing goes through a temporary
 * file that is filled, synced and then renamed over the target, after which the folder is synced.
 * Reading checks the opened file's type and mode before it takes any content.
 */
#include "reports/secret_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

namespace reports {
namespace {

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

void WriteAll(int fd, const std::string& content, const std::string& path) {
  std::size_t done = 0;
  while (done < content.size()) {
    // A write may take only part of the data, so the loop goes on from what is done.
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot write", path);
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void WriteSecretFile(const std::string& dir, const std::string& name, const std::string& content) {
  struct stat folder {};
  if (stat(dir.c_str(), &folder) != 0) Fail("cannot find the data folder", dir);
  std::string target = dir + "/" + name;
  // In the same folder as the target, because rename cannot cross file systems.
  std::string temp = target + ".tmp-" + std::to_string(std::random_device{}());
  {
    Fd fd(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) Fail("cannot create", temp);
    try {
      if (geteuid() == 0 && fchown(fd.get(), folder.st_uid, folder.st_gid) != 0)
        Fail("cannot give the folder's owner", temp);
      WriteAll(fd.get(), content, temp);
      // Must precede the rename, or a crash could leave the target's name on incomplete content.
      if (fsync(fd.get()) != 0) Fail("cannot sync", temp);
    } catch (...) {
      unlink(temp.c_str());
      throw;
    }
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    // unlink may change errno, which Fail reports.
    int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    Fail("cannot move into place", target);
  }
  Fd folderFd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() < 0 || fsync(folderFd.get()) != 0) Fail("cannot sync the folder", dir);
}

std::optional<std::string> ReadSecretFile(const std::string& dir, const std::string& name) {
  std::string path = dir + "/" + name;
  Fd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path);
  }
  // Asks about the open descriptor, so the checks concern the very file that is read.
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) Fail("cannot read", path);
  if (!S_ISREG(info.st_mode)) throw std::runtime_error(path + " is not a regular file");
  // Mode 0640 leaves 0040 here and is refused; 0600 leaves 0.
  if (info.st_mode & 0077)
    throw std::runtime_error(path + " may be read by others: make it the owner's alone (chmod " +
                             "600 " + path + ")");
  std::string content;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read", path);
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return content;
}

}  // namespace reports
