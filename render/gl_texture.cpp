// GlTexture: glTexImage2D on allocation, glTexSubImage2D after; clamp to edge; point or linear
// sampling by the image's filter mode, no mipmaps. The sampling is set only when it changes:
// each GL call is a trip through the browser's checks, and a page change uploads six atlases.
#include "render/gl_texture.h"

#include <utility>

namespace render {

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(sampled_, other.sampled_);
  std::swap(filter_, other.filter_);
  return *this;
}

GlTexture::~GlTexture() {
  if (name_) glDeleteTextures(1, &name_);
}

GLuint GlTexture::Create() {
  if (!name_) glGenTextures(1, &name_);
  return name_;
}

void GlTexture::Upload(int width, int height, const engine::Color32* pixels,
                       engine::FilterMode filter) {
  Create();
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (!sampled_ || filter != filter_) {
    GLint sampling = filter == engine::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    sampled_ = true;
    filter_ = filter;
  }
  if (width == width_ && height == height_) {
    if (!pixels) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return;
  }
  width_ = width;
  height_ = height;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::UploadBlock(int x, int y, int width, int height, const engine::Color32* pixels) {
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace render
