// The floor of a drawn frame: the figures the scene shows, drawn with nothing but GL calls. Their
// triangles and atlases are made once, by the renderer's own figure batches, so the pixels are
// the same; a frame is then a clear, two programs and two draws a figure from one buffer that
// never changes, with the camera and viewport the renderer uses.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "render/figure_batch.h"

namespace bench {

class RawGlFigures {
 public:
  // Needs the engine's scene up with its camera and a current context of widthPx × heightPx.
  RawGlFigures(const engine::Engine& engine, int widthPx, int heightPx);
  RawGlFigures(const RawGlFigures&) = delete;
  RawGlFigures& operator=(const RawGlFigures&) = delete;
  ~RawGlFigures();

  void Draw() const;
  int Figures() const { return static_cast<int>(figures_.size()); }

 private:
  struct Range {
    GLuint texture;
    GLint first;
    GLsizei count;
  };

  std::vector<std::unique_ptr<render::FigureBatch>> figures_;  // the atlases' owners
  std::vector<Range> opaque_, cutout_;
  GLuint opaqueProgram_ = 0, cutoutProgram_ = 0, vao_ = 0, vbo_ = 0;
  GLint box_[4] = {};
  engine::Color background_;
  int width_, height_;
};

}  // namespace bench
