// One face of a body part: cuts its rectangle out of a 64×64 skin into an image of its own, which
// its renderer's material shows.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/mesh_renderer.h"
#include "skin_model/skin_image.h"

namespace skin_model {

class Surface : public engine::Component {
 public:
  // Set by the scene: the face's rectangle in the skin, bottom-left origin.
  int x = 0, y = 0, width = 1, height = 1;

  engine::MeshRenderer* faceRenderer = nullptr;
  std::array<float, 4> region{};
  SkinImage faceImage;

  void Awake() override;
  void Load(const SkinImage& skin);
  // Shows the rectangle of `source` (a face of the same size) flipped left to right: a face of
  // a limb drawn as the mirror image of the other side's.
  void LoadMirrored(const SkinImage& skin, const Surface& source);
};

// Copies the block (x, y, width, height) of `from` to (toX, toY) of `to`, a row at a time; no
// allocation. Both blocks must lie inside their images.
void CopyBlock(const SkinImage& from, int x, int y, int width, int height, SkinImage& to, int toX,
               int toY);

}  // namespace skin_model
