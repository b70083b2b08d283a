// One cuboid of a player figure: six faces, loaded in a fixed order.
#pragma once

#include <array>

#include "engine/component.h"
#include "skin_model/surface.h"

namespace skin_model {

class BodyPart : public engine::Component {
 public:
  Surface *front = nullptr, *back = nullptr, *left = nullptr, *right = nullptr, *top = nullptr,
          *bottom = nullptr;
  std::array<Surface*, 6> faces{};

  void Awake() override { faces = {front, back, left, right, top, bottom}; }
  void Load(const SkinImage& skin) {
    for (Surface* face : faces) face->Load(skin);
  }
  // The part as the mirror image, left to right, of a part laid out like this one: each face
  // shows its own rectangle flipped, but the sides exchange theirs, so the outer side shows
  // the other part's outer side.
  void LoadMirrored(const SkinImage& skin) {
    for (Surface* face : faces)
      face->LoadMirrored(skin, face == left ? *right : face == right ? *left : *face);
  }
};

}  // namespace skin_model
