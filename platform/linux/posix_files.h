// The files service on Linux: whole-file writes through the atomic writer (atomic_file.h),
// folder checks, and the cache folder for files handed to other programs.
#pragma once

#include <string>

#include "engine/log.h"
#include "engine/services.h"

namespace platform_linux {

class PosixFiles : public engine::Files {
 public:
  // `cacheDir` is created when first asked for; one that cannot be made is one line in `log`.
  PosixFiles(std::string cacheDir, engine::Log& log) : cacheDir_(std::move(cacheDir)), log_(log) {}

  std::string WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) override;
  bool DirectoryExists(const std::string& path) override;
  std::string TemporaryCachePath() override;
  // Written into a fresh folder beside `path`, then swapped in with one rename (an exchange when
  // an earlier folder is there, which is then removed); a link or file at `path` is refused.
  std::string ReplaceFolder(const std::string& path,
                            const std::vector<engine::ZipEntry>& files) override;
  // Temp files in `folder`, and folders being put into it (built one level above it).
  void RemoveLeftovers(const std::string& folder) override;

 private:
  std::string cacheDir_;
  engine::Log& log_;
  bool cacheReported_ = false;
  bool cacheTidied_ = false;
};

}  // namespace platform_linux
