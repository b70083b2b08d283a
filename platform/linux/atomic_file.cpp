// WriteFileAtomically (see atomic_file.h). A replaced file keeps its permission bits, so writing
// a file the user made private does not make it readable by others.
#include "platform/linux/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/linux/leftovers.h"

namespace platform_linux {
namespace {

constexpr int CREATE_ATTEMPTS = 32;

std::string SystemError(const std::string& what, const std::string& path, int error = errno) {
  return "cannot " + what + " " + path + ": " + std::strerror(error);
}

const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TempName(const std::string& path) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
  return folder + "." + name + ".tmp-" + suffix;
}

// Opens a new temp file beside `path`, held for writing until it is closed (so that a start of
// the program clearing leftovers passes it by); -1 with `error` set when none could be made.
int CreateTemp(const std::string& path, mode_t mode, std::string& temp, std::string& error) {
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temp = TempName(path);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 && HoldForWriting(fd)) return fd;
    if (fd >= 0) {
      close(fd);  // cleared as a leftover before it was held: another name
      continue;
    }
    if (errno != EEXIST) {
      error = SystemError("create a temporary file for", path);
      return -1;
    }
  }
  error = "cannot create a temporary file for " + path + ": every name tried was taken";
  return -1;
}

std::string WriteAndSync(int fd, std::string_view bytes, const std::string& temp) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError("write", temp);
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (fsync(fd) != 0) return SystemError("flush", temp);
  return "";
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL): nothing
// more can be done there.
std::string SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemError("open the folder", folder);
  const int synced = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return synced ? SystemError("flush the folder", folder, synced) : "";
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat old;
  bool replacing = false;
  mode_t mode = 0666;  // narrowed by the umask, as for any new file
  if (lstat(path.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode))
      return "refusing to write " + path + ": it is " + KindOf(old.st_mode) +
             ", not a regular file";
    replacing = true;
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return SystemError("look at", path);
  }
  std::string temp, error;
  const int fd = CreateTemp(path, mode, temp, error);
  if (fd < 0) return error;
  // The umask applies at creation; a replaced file's own bits are set exactly.
  if (replacing && fchmod(fd, mode) != 0) error = SystemError("set the permissions of", temp);
  if (error.empty()) error = WriteAndSync(fd, bytes, temp);
  // The temp stays open, and so held, until it has its final name. Closing cannot lose what
  // fsync has already made durable.
  if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    error = SystemError("rename " + temp + " to", path);
  if (!error.empty()) unlink(temp.c_str());
  close(fd);
  if (!error.empty()) return error;
  return SyncFolder(FolderOf(path));
}

}  // namespace platform_linux
