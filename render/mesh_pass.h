// The 3D part of a frame: every mesh renderer that is enabled and active in the hierarchy. Faces
// that share a batch (a figure) are drawn together from one atlas in at most two draws; the rest
// are grouped by texture. The frame's triangles go to the GPU only when they differ from the
// last frame's, and closed shapes are drawn with their back faces culled.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/scene.h"
#include "render/figure_batch.h"
#include "render/gl_program.h"
#include "render/kept_buffer.h"
#include "render/renderer.h"
#include "render/texture_cache.h"

namespace render {

class MeshPass {
 public:
  explicit MeshPass(engine::Log& log);
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass();

  // Expects the viewport, depth test and blending already set for the 3D view.
  void Draw(const engine::Scene& scene, const engine::Camera& camera, TextureCache& textures,
            GLuint white, FrameStats& stats);

 private:
  struct DrawCall {
    GLuint texture;
    bool cutout, figure, closed;  // closed: nothing shows a face from behind
    GLint first;
    GLsizei count;
  };
  struct LooseGroup {
    GLuint texture;
    bool cutout, closed;
    std::vector<MeshVertex> vertices;
  };

  void Collect(const engine::Scene& scene);
  void BuildFigures(FrameStats& stats);
  void BuildLoose(TextureCache& textures, GLuint white, FrameStats& stats);
  void AddDraw(const DrawCall& draw, const std::vector<MeshVertex>& vertices);
  void Submit(const engine::Camera& camera, FrameStats& stats);
  // One draw, setting the program and culling only where they differ from `used`/`culling`.
  struct Shading;
  void SubmitDraw(const DrawCall& draw, const Shading*& used, std::optional<bool>& culling,
                  FrameStats& stats);
  void ForgetIdleFigures();

  // A mesh program and the uniforms set at every frame.
  struct Shading {
    Shading(const char* fragmentSource, const char* name, engine::Log& log);
    GlProgram program;
    GLint viewProjection = -1, eye = -1, textureUnit = -1;
  };
  const Shading& ShadingOf(const DrawCall& draw) const;

  // Opaque faces have no discard, so the driver can test depth before it shades them. Faces
  // without an image (the world's blocks, much of the screen) skip the texture fetch.
  Shading opaqueShading_, cutoutShading_, plainShading_;
  GLuint white_ = 0;
  GLuint vao_ = 0, vbo_ = 0;

  engine::LiveList<const engine::MeshRenderer> renderers_;
  std::vector<const engine::Object*> batchOrder_;  // first appearance in the scene tree
  std::unordered_map<const engine::Object*, FigureFaces> batchFaces_;
  std::vector<const engine::MeshRenderer*> loose_;
  std::unordered_map<const engine::Object*, FigureBatch> figures_;
  std::vector<LooseGroup> looseGroups_;
  std::vector<MeshVertex> vertices_;
  KeptBuffer buffer_;
  std::vector<DrawCall> draws_;
  uint64_t frame_ = 0;
};

}  // namespace render
