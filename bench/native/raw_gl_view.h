// The floor of a drawn frame: the 3D view the scene shows (the figures, both layers, and every
// other mesh: shelves, ground, pedestal) drawn with nothing but GL calls. The triangles and the
// figures' atlases are made once, by the renderer's own figure batches and mesh geometry, so the
// pixels are the same; a frame is then a clear and one draw per texture and layer from a buffer
// that never changes, with the renderer's shaders, camera and viewport. What a frame of ours
// costs beyond it is the work of making the frame and the UI over it.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "render/figure_batch.h"

namespace bench {

class RawGlView {
 public:
  // Needs the engine's scene up with its camera and a current context of widthPx × heightPx.
  RawGlView(const engine::Engine& engine, int widthPx, int heightPx);
  RawGlView(const RawGlView&) = delete;
  RawGlView& operator=(const RawGlView&) = delete;
  ~RawGlView();

  void Draw() const;
  int Figures() const { return static_cast<int>(figures_.size()); }

 private:
  struct Range {
    GLuint program, texture;
    bool closed;  // back faces culled
    GLint first;
    GLsizei count;
  };
  void Add(std::vector<Range>& to, GLuint program, GLuint texture, bool closed,
           const std::vector<render::MeshVertex>& triangles);

  std::vector<std::unique_ptr<render::FigureBatch>> figures_;  // the atlases' owners
  std::vector<GLuint> textures_;                               // the other meshes' images
  std::vector<render::MeshVertex> vertices_;
  std::vector<Range> opaque_, cutout_;
  GLuint opaqueProgram_ = 0, cutoutProgram_ = 0, plainProgram_ = 0, vao_ = 0, vbo_ = 0;
  GLint box_[4] = {};
  engine::Color background_;
  int width_, height_;
};

}  // namespace bench
