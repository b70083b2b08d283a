// One player figure drawn as a whole: every face image in one atlas texture, first layer opaque
// and second layer cut out. The triangles are kept between frames and made again only when a
// face moved, changed colour or the atlas was packed anew, so a still figure costs no CPU work.
#pragma once

#include <cstdint>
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
  // Brings the atlas up to date (one texture upload at most) and the triangles with it.
  void Build(const FigureFaces& faces, FrameStats& stats);
  const std::vector<MeshVertex>& Opaque() const { return opaque_; }
  const std::vector<MeshVertex>& Cutout() const { return cutout_; }
  GLuint Texture() const { return texture_.Name(); }
  // The figure's face images are gone: its scene has been replaced.
  bool Expired() const { return atlas_.Expired(); }

  uint64_t lastUsed = 0;

 private:
  // What one face's triangles were made from.
  struct Made {
    const engine::MeshRenderer* renderer;
    uint64_t worldRevision;
    engine::Color color;
    float lift;
    engine::Mesh mesh;
    bool operator==(const Made&) const = default;
  };

  // True when the atlas was packed anew, which moves every face's texture rectangle.
  bool SyncAtlas(const FigureFaces& faces, FrameStats& stats);
  bool SameAsMade(const FigureFaces& faces) const;
  void MakeTriangles(const FigureFaces& faces);

  FaceAtlas atlas_;
  GlTexture texture_;
  std::vector<std::shared_ptr<engine::Texture>> images_;  // reused every frame
  std::vector<Made> made_;
  std::vector<MeshVertex> opaque_, cutout_;
};

}  // namespace render
