// GL copies of engine images that are drawn on their own (sprites, unbatched meshes). A copy is
// made on first use and made again when the image's revision moves on.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/texture.h"
#include "render/gl_texture.h"
#include "render/renderer.h"

namespace render {

class TextureCache {
 public:
  GLuint Get(const std::shared_ptr<engine::Texture>& image, FrameStats& stats);
  // Frees copies of images that are gone or that were not drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> image;
    GlTexture gl;
    uint64_t revision = 0;
    engine::FilterMode filter = engine::FilterMode::Point;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<const engine::Texture*, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace render
