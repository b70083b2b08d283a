// Leftovers of cut-off writes (see leftovers.h). Every entry is opened without following links
// and checked to be of the kind its name says before anything is removed, and a file is
// unlinked only while its name still names the entry that was locked.
#include "platform/linux/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace platform_linux {
namespace {

// "." + a name + `tag` + `length` characters that `allowed` takes.
bool HasPattern(std::string_view name, std::string_view tag, size_t length, int (*allowed)(int)) {
  if (name.size() < 1 + 1 + tag.size() + length || name.front() != '.') return false;
  const std::string_view tail = name.substr(name.size() - length);
  for (char c : tail)
    if (!allowed(static_cast<unsigned char>(c))) return false;
  return name.substr(name.size() - length - tag.size(), tag.size()) == tag;
}

int IsLowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }

std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  const int listing = dup(folder);
  DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
  if (!dir) {
    if (listing >= 0) close(listing);
    return names;
  }
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return names;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes one leftover if it is of the kind its name says and no write holds it.
void RemoveIfLeftover(int folder, const std::string& folderPath, const std::string& name,
                      engine::Log& log) {
  const bool staging = IsStagingFolderName(name);
  if (!staging && !IsTempFileName(name)) return;
  const int fd =
      openat(folder, name.c_str(),
             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (staging ? O_DIRECTORY : 0));
  if (fd < 0) return;
  struct stat held, named;
  const bool kindFits =
      fstat(fd, &held) == 0 && (staging ? S_ISDIR(held.st_mode) : S_ISREG(held.st_mode));
  if (kindFits && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameEntry(held, named)) {
    const std::string path = folderPath + "/" + name;
    std::error_code error;
    if (staging)
      std::filesystem::remove_all(path, error);
    else if (unlinkat(folder, name.c_str(), 0) != 0)
      error.assign(errno, std::generic_category());
    if (error)
      log.Write("files: could not remove " + path +
                ", left by a write that was cut off: " + error.message());
    else
      log.Write("files: removed " + path + ", left by a write that was cut off");
  }
  close(fd);
}

}  // namespace

bool IsTempFileName(std::string_view name) { return HasPattern(name, ".tmp-", 16, IsLowerHex); }

bool IsStagingFolderName(std::string_view name) {
  return HasPattern(name, ".new-", 6, [](int c) { return std::isalnum(c); });
}

bool HoldForWriting(int fd) {
  while (flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return true;  // no locks here (some network file systems): write anyway
  struct stat info;
  return fstat(fd, &info) != 0 || info.st_nlink > 0;
}

void RemoveLeftoversIn(const std::string& folder, engine::Log& log) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  for (const std::string& name : NamesIn(fd)) RemoveIfLeftover(fd, folder, name, log);
  close(fd);
}

}  // namespace platform_linux
