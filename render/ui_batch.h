// The UI of one frame as textured quads, drawn as if in the order they were added: quads with the
// same texture and look share one draw, a quad joining the last draw of its kind unless a quad
// added since then overlaps it (only overlapping quads blend into each other, so the pixels are
// the same), so a row of buttons and their labels costs two calls. A quad's look leaves out what
// changes none of its pixels: the texture of a plain one (the white texel), the rounded clip of
// one that lies well inside its shape's box. The first frame draws every quad with the shader that
// does both (the same pixels), so a start waits for one shader alone; the leaner ones are made
// one a frame after it. The quads go to the GPU only when they differ from the last ones sent, so
// a UI that did not change in any way (colour, place, text) costs no upload, however it was
// changed.
#pragma once

#include <cstdint>
#include <memory>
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

// Indexes UI_FRAGMENT_LOOKS.
enum class UiLook : uint8_t { PLAIN, PLAIN_SHAPED, TEXTURED, TEXTURED_SHAPED };

// Whether `shape` leaves every pixel of `rect` whole: no rounding, no band, and each pixel centre
// the rect covers at least half a pixel inside the shape's box (a whole pixel when the rect's
// edges are not whole numbers, so rounding in the interpolation cannot reach the rim).
bool ShapeCutsNothing(const PixelRect& rect, const QuadShape& shape);

class UiBatch {
 public:
  // `white` is the 1×1 white texture plain quads are given.
  UiBatch(engine::Log& log, GLuint white);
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
  // Quads drawn with one texture and look, and the box around them.
  struct Run {
    GLuint texture = 0;
    UiLook look = UiLook::PLAIN;
    PixelRect box;
    std::vector<PixelRect> rects;  // each quad's
    std::vector<Vertex> vertices;
  };
  // A look's program; the whole shader's is made with the batch, the others after the first frame.
  struct Look {
    std::unique_ptr<GlProgram> program;
    GLint screenSize = -1, textureUnit = -1;
  };
  bool Ready(UiLook look) const;
  void Compile(UiLook look);
  // The run a quad of this kind over `rect` joins: the last one of its kind, when no quad of a
  // later run overlaps `rect`; else a new run at the end.
  Run& RunFor(GLuint texture, UiLook look, const PixelRect& rect);

  engine::Log& log_;
  GLuint white_;
  Look looks_[4];
  bool drawn_ = false;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Run> runs_;
  size_t used_ = 0;  // runs_[0, used_) hold this frame's quads; the rest keep their memory
  std::vector<Vertex> vertices_;  // the runs' vertices one after another, as uploaded
  KeptBuffer buffer_;
};

}  // namespace render
