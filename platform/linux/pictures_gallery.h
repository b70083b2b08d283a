// The desktop's gallery: an album is a folder in the user's pictures folder, and a saved image is
// a PNG file in it, written through the one atomic writer (an earlier file of that name is
// replaced). The answer (absent, or what failed) comes in the frame's service step; a failure is
// also logged.
#pragma once

#include <string>

#include "engine/log.h"
#include "engine/services.h"

namespace platform_linux {

class PicturesGallery : public engine::Gallery {
 public:
  // `picturesDir` "": there is no pictures folder, and every save fails.
  PicturesGallery(std::string picturesDir, engine::Log& log)
      : picturesDir_(std::move(picturesDir)), log_(log) {}
  void SaveImage(const engine::Texture& image, const std::string& album,
                 const std::string& fileName,
                 engine::Reply<std::optional<std::string>> done) override;
  void RemoveLeftovers(const std::string& album) override;

 private:
  std::string Save(const engine::Texture& image, const std::string& album,
                   const std::string& fileName);

  std::string picturesDir_;
  engine::Log& log_;
};

}  // namespace platform_linux
