#include "platform/linux/posix_files.h"

#include <sys/stat.h>

#include "platform/linux/atomic_file.h"
#include "platform/linux/data_dir.h"
#include "platform/linux/leftovers.h"

namespace platform_linux {

std::string PosixFiles::WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool PosixFiles::DirectoryExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string PosixFiles::TemporaryCachePath() {
  std::string error;
  if (EnsureDirectory(cacheDir_, &error)) {
    // The cache is the program's own: it is cleared of leftovers when first used in a run.
    if (!cacheTidied_) RemoveLeftoversIn(cacheDir_, log_);
    cacheTidied_ = true;
    return cacheDir_;
  }
  if (!cacheReported_) log_.Write("files: no cache folder for sharing: " + error);
  cacheReported_ = true;
  return "";
}

}  // namespace platform_linux
