// Files leave the page the two ways a browser has: a download (the browser's own downloads
// folder; "Save to gallery" on the web), and the Web Share API with the file where the browser
// can share files, else a download. Both are answered at once: the browser took the file.
#pragma once

#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/web/memory_files.h"

namespace web {

// A gallery save is a download named after the file; the album is the browser's downloads.
class DownloadGallery : public engine::Gallery {
 public:
  void SaveImage(const engine::Texture& image, const std::string& album,
                 const std::string& fileName,
                 engine::Reply<std::optional<std::string>> done) override;
};

// Shares a file that the app wrote into the page's files, with the subject as the title.
class WebShareSheet : public engine::ShareSheet {
 public:
  WebShareSheet(const MemoryFiles& files, engine::Log& log) : files_(files), log_(log) {}
  bool OpensSheetFor(const std::string& fileName) override;
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;

 private:
  const MemoryFiles& files_;
  engine::Log& log_;
};

}  // namespace web
