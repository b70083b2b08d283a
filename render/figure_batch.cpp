// FigureBatch: atlas images in a fixed order (opaque faces, then cut-out ones), uploaded whole
// in one call when any face changed; vertices per face from Transform::LocalToWorld.
#include "render/figure_batch.h"

#include "engine/object.h"

namespace render {

void FigureBatch::SyncAtlas(const FigureFaces& faces, FrameStats& stats) {
  images_.clear();
  for (const auto* list : {&faces.opaque, &faces.cutout})
    for (const engine::MeshRenderer* r : *list) images_.push_back(r->material.mainTexture);
  if (atlas_.Update(images_) == FaceAtlas::Change::None) return;
  texture_.Upload(atlas_.Width(), atlas_.Height(), atlas_.Pixels().data(),
                  engine::FilterMode::Point);
  ++stats.textureUploads;
}

void FigureBatch::Build(const FigureFaces& faces, std::vector<MeshVertex>& opaque,
                        std::vector<MeshVertex>& cutout, FrameStats& stats) {
  SyncAtlas(faces, stats);
  size_t slot = 0;
  auto append = [&](std::vector<MeshVertex>& out, const engine::MeshRenderer* r) {
    AppendMesh(out, r->mesh == engine::Mesh::Cube, r->GetTransform().LocalToWorld(),
               atlas_.Uv(slot++), r->material.color);
  };
  for (const engine::MeshRenderer* r : faces.opaque) append(opaque, r);
  for (const engine::MeshRenderer* r : faces.cutout) append(cutout, r);
}

}  // namespace render
