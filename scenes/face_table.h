// Where each of a figure's 72 faces takes its pixels from in a 64×64 skin, and how large its
// cuboid is: both from the game's skin layout (skin_model/skin_layout.h). Rectangles here use
// the bottom-left origin of SkinImage.
#pragma once

#include <array>

#include "skin_model/skin_layout.h"

namespace scenes {

struct FaceRect {
  int x, y, width, height;
};

// Body part order of Body::parts; face order of BodyPart::faces.
enum PartIndex {
  HEAD,
  BODY,
  LEFT_ARM,
  RIGHT_ARM,
  LEFT_LEG,
  RIGHT_LEG,
  HEAD2,
  BODY2,
  LEFT_ARM2,
  RIGHT_ARM2,
  LEFT_LEG2,
  RIGHT_LEG2,
  PART_COUNT
};
enum FaceIndex { FRONT, BACK, LEFT, RIGHT, TOP, BOTTOM, FACE_COUNT };

inline constexpr int LAYER_PARTS = PART_COUNT / 2;  // parts of one layer

// The layout's cuboid of a part: the first layer's, or for the parts ending in 2 the second's.
constexpr skin_layout::Cuboid PartCuboid(int part) {
  constexpr std::array<skin_layout::PartLayout, LAYER_PARTS> LAYOUTS = {
      skin_layout::HEAD,      skin_layout::BODY,     skin_layout::LEFT_ARM,
      skin_layout::RIGHT_ARM, skin_layout::LEFT_LEG, skin_layout::RIGHT_LEG};
  const skin_layout::PartLayout& layout = LAYOUTS[part % LAYER_PARTS];
  return part < LAYER_PARTS ? layout.base : layout.overlay;
}

// The layout's face for each face index.
inline constexpr std::array<skin_layout::Face, FACE_COUNT> LAYOUT_FACES = {
    skin_layout::Face::FRONT, skin_layout::Face::BACK, skin_layout::Face::LEFT,
    skin_layout::Face::RIGHT, skin_layout::Face::TOP,  skin_layout::Face::BOTTOM};

using FaceTable = std::array<std::array<FaceRect, FACE_COUNT>, PART_COUNT>;

constexpr FaceTable MakeFaceTable() {
  FaceTable table{};
  for (int p = 0; p < PART_COUNT; ++p)
    for (int f = 0; f < FACE_COUNT; ++f) {
      skin_layout::Rect r = PartCuboid(p).FaceRect(LAYOUT_FACES[f]);
      table[p][f] = {r.x, skin_layout::SKIN_HEIGHT - r.y - r.h, r.w, r.h};
    }
  return table;
}

inline constexpr FaceTable FACE_TABLE = MakeFaceTable();

// A cuboid in skin pixels: size, and centre relative to the figure's feet. The player faces -z,
// so the player's right side is at -x.
struct CuboidGeometry {
  float width, height, depth;
  float x, y, z;
};

// Where each first-layer cuboid sits; the second layer sits on the same centres.
// clang-format off
inline constexpr std::array<std::array<float, 3>, LAYER_PARTS> PART_CENTRES = {{
    {0, 28, 0},   // head
    {0, 18, 0},   // body
    {6, 18, 0},   // left arm
    {-6, 18, 0},  // right arm
    {2, 6, 0},    // left leg
    {-2, 6, 0},   // right leg
}};
// clang-format on

// The second layer is drawn this much larger on every side, so it floats over the first.
inline constexpr float HEAD_OVERLAY_INFLATE = 0.5f;
inline constexpr float LIMB_OVERLAY_INFLATE = 0.25f;

constexpr CuboidGeometry PartGeometry(int part) {
  const skin_layout::Cuboid c = PartCuboid(part);
  const std::array<float, 3>& centre = PART_CENTRES[part % LAYER_PARTS];
  const float grow = part < LAYER_PARTS ? 0
                     : part == HEAD2    ? 2 * HEAD_OVERLAY_INFLATE
                                        : 2 * LIMB_OVERLAY_INFLATE;
  return {c.w + grow, c.h + grow, c.d + grow, centre[0], centre[1], centre[2]};
}

}  // namespace scenes
