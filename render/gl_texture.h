// One GL texture of RGBA8 pixels, bottom row first as engine::Texture keeps them. Owns the GL
// name; needs the context that made it to be current when it goes.
#pragma once

#include <GLES3/gl3.h>

#include "engine/color.h"
#include "engine/texture.h"

namespace render {

class GlTexture {
 public:
  GlTexture() = default;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GlTexture(GlTexture&& other) noexcept
      : name_(other.name_),
        width_(other.width_),
        height_(other.height_),
        sampled_(other.sampled_),
        filter_(other.filter_) {
    other.name_ = 0;
    other.sampled_ = false;
  }
  GlTexture& operator=(GlTexture&& other) noexcept;
  ~GlTexture();

  // Gives the texture its GL name before it has pixels, so draws can be recorded against it.
  GLuint Create();
  // Replaces every pixel: the first upload and any size change allocate, later ones only copy.
  // Null `pixels` allocates storage whose pixels are not set (for UploadBlock to fill).
  void Upload(int width, int height, const engine::Color32* pixels, engine::FilterMode filter);
  // Copies a block into the existing storage.
  void UploadBlock(int x, int y, int width, int height, const engine::Color32* pixels);

  GLuint Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  GLuint name_ = 0;
  int width_ = 0, height_ = 0;
  bool sampled_ = false;  // the sampling parameters below are set on name_
  engine::FilterMode filter_ = engine::FilterMode::Point;
};

}  // namespace render
