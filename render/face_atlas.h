// The pixels of one figure's atlas: its face images packed side by side, each copied again only
// when its revision moves on, so a figure whose skin did not change costs no texture upload.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/texture.h"
#include "render/atlas_packer.h"

namespace render {

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the image's bottom row
};

class FaceAtlas {
 public:
  enum class Change { None, Pixels, Layout };

  // `faces` in a fixed order; a null texture shows as one white texel. A different list of
  // faces packs the atlas anew.
  Change Update(const std::vector<std::shared_ptr<engine::Texture>>& faces);
  UvRect Uv(size_t face) const;
  // True once any face image is gone: the figure it belonged to has been destroyed.
  bool Expired() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row 0 is the bottom row, as in engine::Texture.
  const std::vector<engine::Color32>& Pixels() const { return pixels_; }

 private:
  struct Face {
    std::weak_ptr<engine::Texture> texture;
    const engine::Texture* raw = nullptr;
    int width = 1, height = 1;
    PackSlot slot;
    bool copied = false;
    uint64_t revision = 0;
  };

  bool SameFaces(const std::vector<std::shared_ptr<engine::Texture>>& faces) const;
  void Layout(const std::vector<std::shared_ptr<engine::Texture>>& faces);
  void Copy(const Face& face, const engine::Texture* texture);

  std::vector<Face> faces_;
  std::vector<engine::Color32> pixels_;
  int width_ = 0, height_ = 0;
};

}  // namespace render
