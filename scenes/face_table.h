// Where each of a figure's faces takes its pixels from in a 64×64 skin (72 shown at once, the
// arms classic or slim), and how large its cuboid is: both from the game's skin layout
// (skin_model/skin_layout.h). Rectangles here use the bottom-left origin of SkinImage.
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
// The layout's faces as indices of a part's faces.
enum FaceIndex {
  FRONT = static_cast<int>(skin_layout::Face::FRONT),
  BACK = static_cast<int>(skin_layout::Face::BACK),
  LEFT = static_cast<int>(skin_layout::Face::LEFT),
  RIGHT = static_cast<int>(skin_layout::Face::RIGHT),
  TOP = static_cast<int>(skin_layout::Face::TOP),
  BOTTOM = static_cast<int>(skin_layout::Face::BOTTOM),
  FACE_COUNT = static_cast<int>(skin_layout::ALL_FACES.size())
};

inline constexpr int LAYER_PARTS = PART_COUNT / 2;  // parts of one layer

// The layout's cuboid of a part: the first layer's, or for the parts ending in 2 the second's.
constexpr skin_layout::Cuboid PartCuboid(int part) {
  constexpr std::array<skin_layout::PartLayout, LAYER_PARTS> LAYOUTS = {
      skin_layout::HEAD,      skin_layout::BODY,     skin_layout::LEFT_ARM,
      skin_layout::RIGHT_ARM, skin_layout::LEFT_LEG, skin_layout::RIGHT_LEG};
  const skin_layout::PartLayout& layout = LAYOUTS[part % LAYER_PARTS];
  return part < LAYER_PARTS ? layout.base : layout.overlay;
}

using PartFaces = std::array<FaceRect, FACE_COUNT>;
using FaceTable = std::array<PartFaces, PART_COUNT>;

constexpr PartFaces FacesOf(const skin_layout::Cuboid& cuboid) {
  PartFaces faces{};
  for (int f = 0; f < FACE_COUNT; ++f) {
    skin_layout::Rect r = cuboid.FaceRect(static_cast<skin_layout::Face>(f));
    faces[f] = {r.x, skin_layout::SKIN_HEIGHT - r.y - r.h, r.w, r.h};
  }
  return faces;
}

constexpr FaceTable MakeFaceTable() {
  FaceTable table{};
  for (int p = 0; p < PART_COUNT; ++p) table[p] = FacesOf(PartCuboid(p));
  return table;
}

inline constexpr FaceTable FACE_TABLE = MakeFaceTable();

// The slim arm set, shown for a slim skin in place of the four classic arm parts named in
// SLIM_REPLACES (Body::slimArms order).
enum SlimArmIndex {
  SLIM_LEFT_ARM,
  SLIM_RIGHT_ARM,
  SLIM_LEFT_ARM2,
  SLIM_RIGHT_ARM2,
  SLIM_ARM_COUNT
};
inline constexpr std::array<int, SLIM_ARM_COUNT> SLIM_REPLACES = {LEFT_ARM, RIGHT_ARM, LEFT_ARM2,
                                                                  RIGHT_ARM2};

constexpr skin_layout::Cuboid SlimArmCuboid(int arm) {
  const skin_layout::PartLayout& layout =
      arm % 2 == 0 ? skin_layout::SLIM_LEFT_ARM : skin_layout::SLIM_RIGHT_ARM;
  return arm < SLIM_LEFT_ARM2 ? layout.base : layout.overlay;
}

using SlimFaceTable = std::array<PartFaces, SLIM_ARM_COUNT>;

constexpr SlimFaceTable MakeSlimFaceTable() {
  SlimFaceTable table{};
  for (int a = 0; a < SLIM_ARM_COUNT; ++a) table[a] = FacesOf(SlimArmCuboid(a));
  return table;
}

inline constexpr SlimFaceTable SLIM_FACE_TABLE = MakeSlimFaceTable();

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
  // The torso's second layer stops at the neck: risen like the others, its top rim would sit
  // between the head and the head's second layer and show through that layer's clear texels.
  const float rise = part == BODY2 ? grow / 2 : 0;
  return {c.w + grow, c.h + grow - rise, c.d + grow, centre[0], centre[1] - rise / 2, centre[2]};
}

// The second layers of the torso, the arms and the legs overlap where their fronts and backs lie
// in one plane, and the legs' bottoms too. There a limb's face is drawn over the torso's, an
// arm's over a leg's and the right leg's over the left's: each rank is drawn this many skin
// pixels nearer the camera. Only those faces are: a face lifted where it passes behind another
// (an arm's inner side behind the torso's front) would show through it as a sliver, and a
// fraction of the quarter pixel between the layers keeps that sliver below a screen pixel.
inline constexpr float COPLANAR_LIFT = 0.015f;

constexpr int CoplanarRank(int part, int face) {
  const bool frontOrBack = face == FRONT || face == BACK;
  switch (part) {
    case LEFT_LEG2:
      return frontOrBack || face == BOTTOM ? 1 : 0;
    case RIGHT_LEG2:
      return frontOrBack || face == BOTTOM ? 2 : 0;
    case LEFT_ARM2:
    case RIGHT_ARM2:
      return frontOrBack ? 3 : 0;
    default:
      return 0;
  }
}

// A slim arm keeps its inner side against the torso (x ±4) and its outer side moves in by a
// pixel; the game also hangs it half a pixel lower than a classic arm.
// clang-format off
inline constexpr std::array<std::array<float, 3>, 2> SLIM_ARM_CENTRES = {{
    {5.5f, 17.5f, 0},   // left arm
    {-5.5f, 17.5f, 0},  // right arm
}};
// clang-format on

constexpr CuboidGeometry SlimArmGeometry(int arm) {
  const skin_layout::Cuboid c = SlimArmCuboid(arm);
  const std::array<float, 3>& centre = SLIM_ARM_CENTRES[arm % 2];
  const float grow = arm < SLIM_LEFT_ARM2 ? 0 : 2 * LIMB_OVERLAY_INFLATE;
  return {c.w + grow, c.h + grow, c.d + grow, centre[0], centre[1], centre[2]};
}

}  // namespace scenes
