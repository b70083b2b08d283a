/*
 * Derives the user's data and cache folders from the environment and creates folder chains on
 * request. The two Default functions only build paths; EnsureDirectory walks a path from left to
 * right and has MakeOne make each level, stopping at the first failure.
 */
#include "platform/linux/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform_linux {

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

namespace {

// stat follows links, so a link to a folder counts as one.
bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeOne(const std::string& folder, const std::string& target, std::string* error) {
  if (mkdir(folder.c_str(), 0700) == 0) return true;
  // Saved first, as the stat in IsDirectory can overwrite errno.
  const int failure = errno;
  if (failure == EEXIST && IsDirectory(folder)) return true;
  if (error) {
    const std::string reason =
        failure == EEXIST ? "it exists and is not a folder" : std::strerror(failure);
    *error = "could not create the folder " + folder +
             (folder == target ? "" : " (on the way to " + target + ")") + ": " + reason;
  }
  return false;
}

}  // namespace

std::string DefaultDataDir() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/pebblewick";
  const std::string home = HomeDir();
  if (home.empty()) return ".pebblewick";
  return home + "/.local/share/pebblewick";
}

std::string DefaultCacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/pebblewick";
  const std::string home = HomeDir();
  if (home.empty()) return ".pebblewick-cache";
  return home + "/.cache/pebblewick";
}

bool EnsureDirectory(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "could not create a folder: the path is empty";
    return false;
  }
  // Starts at 1 to skip a root slash. For "/a//b/c" this makes "/a" and "/a//b", passing over the
  // doubled slash, and the return makes the whole path; with a trailing slash the loop has already
  // made the last level.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (path[slash - 1] != '/' && !MakeOne(path.substr(0, slash), path, error)) return false;
  }
  return path.back() == '/' || MakeOne(path, path, error);
}

}  // namespace platform_linux
