// The UI of one frame as textured quads in draw order: quads that follow each other with the
// same texture become one draw, so a line of text or a row of panels costs one call. The quads
// go to the GPU only when they differ from the last ones sent, so a UI that did not change in
// any way (colour, place, text) costs no upload, however it was changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "render/gl_program.h"
#include "render/kept_buffer.h"
#include "render/pixel_rect.h"
#include "render/renderer.h"

namespace render {

struct QuadUv {
  float u0 = 0, vTop = 0, u1 = 1, vBottom = 1;
};

// The rounded rectangle a quad is clipped to, with an anti-aliased rim.
struct QuadShape {
  float centreX = 0, centreY = 0;
  float halfWidth = 1e6f, halfHeight = 1e6f;  // the default clips nothing
  float radius = 0;
  // Above 0: only a band this many pixels wide inside the rim is drawn (a focus ring).
  float band = 0;
};

class UiBatch {
 public:
  explicit UiBatch(engine::Log& log);
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;
  ~UiBatch();

  void Clear();
  void Add(GLuint texture, const PixelRect& rect, const QuadUv& uv, engine::Color color,
           const QuadShape& shape = {});
  // Expects blending on and the viewport covering the whole framebuffer.
  void Submit(int widthPx, int heightPx, FrameStats& stats);

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    float localX, localY;
    float halfWidth, halfHeight, radius, band;
  };
  struct Run {
    GLuint texture;
    GLint first;
    GLsizei count;
  };

  GlProgram program_;
  GLint screenSize_ = -1, textureUnit_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  KeptBuffer buffer_;
  std::vector<Run> runs_;
};

}  // namespace render
