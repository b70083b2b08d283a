// One player figure drawn as a whole: every face image in one atlas texture, the triangles
// rebuilt from the faces' world matrices each frame, first layer opaque and second layer cut out.
#pragma once

#include <vector>

#include "engine/mesh_renderer.h"
#include "render/face_atlas.h"
#include "render/gl_texture.h"
#include "render/mesh_geometry.h"
#include "render/renderer.h"

namespace render {

struct FigureFaces {
  std::vector<const engine::MeshRenderer*> opaque;  // first layer
  std::vector<const engine::MeshRenderer*> cutout;  // second layer
};

class FigureBatch {
 public:
  // Brings the atlas up to date (one texture upload at most) and appends the opaque faces'
  // triangles to `opaque` and the cut-out faces' to `cutout`.
  void Build(const FigureFaces& faces, std::vector<MeshVertex>& opaque,
             std::vector<MeshVertex>& cutout, FrameStats& stats);
  GLuint Texture() const { return texture_.Name(); }
  // The figure's face images are gone: its scene has been replaced.
  bool Expired() const { return atlas_.Expired(); }

  uint64_t lastUsed = 0;

 private:
  void SyncAtlas(const FigureFaces& faces, FrameStats& stats);

  FaceAtlas atlas_;
  GlTexture texture_;
  std::vector<std::shared_ptr<engine::Texture>> images_;  // reused every frame
};

}  // namespace render
