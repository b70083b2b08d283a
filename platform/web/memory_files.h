// The files service of the page: whole files kept in memory by path, for the life of the page.
// A browser gives the page no device folders, so no folder exists (the game's data folder is
// never found); the cache folder is a name the share sheet reads its file back from.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

namespace web {

class MemoryFiles : public engine::Files {
 public:
  static constexpr const char* CACHE = "/cache";

  std::string WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) override;
  bool DirectoryExists(const std::string&) override { return false; }
  std::string TemporaryCachePath() override { return CACHE; }
  // The bytes last written to `path`; null when nothing was.
  const std::vector<uint8_t>* Find(const std::string& path) const;

 private:
  std::map<std::string, std::vector<uint8_t>> files_;
};

}  // namespace web
