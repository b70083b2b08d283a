// FigureBatch: atlas images in a fixed order (opaque faces, then cut-out ones), uploaded whole
// in one call when any face changed; vertices per face from Transform::LocalToWorld, made again
// when the list of what they were made from differs in any entry.
#include "render/figure_batch.h"

#include "engine/object.h"

namespace render {

bool FigureBatch::SyncAtlas(const FigureFaces& faces, FrameStats& stats) {
  images_.clear();
  for (const auto* list : {&faces.opaque, &faces.cutout})
    for (const engine::MeshRenderer* r : *list) images_.push_back(r->material.mainTexture);
  const FaceAtlas::Change change = atlas_.Update(images_);
  if (change == FaceAtlas::Change::None) return false;
  texture_.Upload(atlas_.Width(), atlas_.Height(), atlas_.Pixels().data(),
                  engine::FilterMode::Point);
  ++stats.textureUploads;
  return change == FaceAtlas::Change::Layout;
}

bool FigureBatch::SameAsMade(const FigureFaces& faces) const {
  if (made_.size() != faces.opaque.size() + faces.cutout.size()) return false;
  size_t i = 0;
  for (const auto* list : {&faces.opaque, &faces.cutout})
    for (const engine::MeshRenderer* r : *list) {
      const Made now{r, r->GetTransform().WorldRevision(), r->material.color, r->material.depthLift,
                     r->mesh};
      if (!(made_[i++] == now)) return false;
    }
  return true;
}

void FigureBatch::MakeTriangles(const FigureFaces& faces) {
  made_.clear();
  opaque_.clear();
  cutout_.clear();
  for (const auto* list : {&faces.opaque, &faces.cutout})
    for (const engine::MeshRenderer* r : *list) {
      const engine::Transform& t = r->GetTransform();
      made_.push_back({r, t.WorldRevision(), r->material.color, r->material.depthLift, r->mesh});
      AppendMesh(list == &faces.opaque ? opaque_ : cutout_, r->mesh == engine::Mesh::Cube,
                 t.LocalToWorld(), atlas_.Uv(made_.size() - 1), r->material.color,
                 r->material.depthLift);
    }
}

void FigureBatch::Build(const FigureFaces& faces, FrameStats& stats) {
  const bool packed = SyncAtlas(faces, stats);
  if (packed || !SameAsMade(faces)) MakeTriangles(faces);
}

}  // namespace render
