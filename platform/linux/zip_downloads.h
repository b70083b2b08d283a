// The zip service on Linux: archives made in memory by libzip, saved into the downloads folder
// through the atomic writer (atomic_file.h). Also the reading side, for checking what was made.
#pragma once

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"

namespace platform_linux {

class ZipDownloads : public engine::Zip {
 public:
  ZipDownloads(std::string downloadsDir, engine::Log& log)
      : downloadsDir_(std::move(downloadsDir)), log_(log) {}

  // A shared archive is saved into the downloads too: the share sheet attaches that file.
  void SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry> entries,
                   engine::ArchiveUse use, engine::Reply<engine::SavedArchive> done) override;
  void RemoveLeftovers() override;

 private:
  engine::SavedArchive Save(const std::string& fileName,
                            const std::vector<engine::ZipEntry>& entries);
  std::string downloadsDir_;
  engine::Log& log_;
};

// The archive's bytes, deflated; "" in `error` on success.
std::vector<uint8_t> ZipInMemory(const std::vector<engine::ZipEntry>& entries, std::string* error);
// Every file of an archive, in its order; "" in `error` on success.
std::vector<engine::ZipEntry> UnzipInMemory(const std::vector<uint8_t>& archive,
                                            std::string* error);

}  // namespace platform_linux
