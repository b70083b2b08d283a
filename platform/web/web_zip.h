// The zip service of the page: archives made by JSZip (page/jszip.js, bundled from Debian's
// node-jszip) in the page's script, which works asynchronously: each archive is answered when
// JSZip has finished it. A download goes to the browser as the file; an archive to be shared
// is kept in the page's files, where the share sheet reads it (and itself falls back to a
// download), so it is never downloaded twice.
#pragma once

#include <map>
#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/web/memory_files.h"

namespace web {

class JsZip : public engine::Zip {
 public:
  JsZip(MemoryFiles& files, engine::Log& log) : files_(files), log_(log) {}

  void SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry> entries,
                   engine::ArchiveUse use, engine::Reply<engine::SavedArchive> done) override;
  bool Busy() const override { return !pending_.empty(); }

  // From the page's script: archive `token` is made (`bytes` set for one to be shared), or
  // `error` says why not.
  void Finished(int token, const uint8_t* bytes, int size, const char* error);

 private:
  struct Pending {
    std::string fileName;
    engine::ArchiveUse use;
    engine::Reply<engine::SavedArchive> done;
  };
  MemoryFiles& files_;
  engine::Log& log_;
  std::map<int, Pending> pending_;
  int nextToken_ = 1;
};

}  // namespace web
