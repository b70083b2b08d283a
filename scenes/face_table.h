// Where each of a figure's 72 faces takes its pixels from in a 64×64 skin, and how large its
// cuboid is. Rectangles use the bottom-left origin of SkinImage.
#pragma once

#include <array>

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

using FaceTable = std::array<std::array<FaceRect, FACE_COUNT>, PART_COUNT>;

// clang-format off
inline constexpr FaceTable FACE_TABLE = {{
    //  front            back             left             right            top              bottom
    {{{8, 48, 8, 8},   {24, 48, 8, 8},  {16, 48, 8, 8},  {0, 48, 8, 8},   {8, 56, 8, 8},   {16, 56, 8, 8}}},  // head
    {{{20, 32, 8, 12}, {32, 32, 8, 12}, {28, 32, 4, 12}, {16, 32, 4, 12}, {20, 44, 8, 4},  {28, 44, 8, 4}}},  // body
    {{{36, 0, 4, 12},  {44, 0, 4, 12},  {40, 0, 4, 12},  {32, 0, 4, 12},  {36, 12, 4, 4},  {40, 12, 4, 4}}},  // left arm
    {{{44, 32, 4, 12}, {52, 32, 4, 12}, {48, 32, 4, 12}, {40, 32, 4, 12}, {44, 44, 4, 4},  {48, 44, 4, 4}}},  // right arm
    {{{20, 0, 4, 12},  {28, 0, 4, 12},  {24, 0, 4, 12},  {16, 0, 4, 12},  {20, 12, 4, 4},  {24, 12, 4, 4}}},  // left leg
    {{{4, 32, 4, 12},  {12, 32, 4, 12}, {8, 32, 4, 12},  {0, 32, 4, 12},  {4, 44, 4, 4},   {8, 44, 4, 4}}},   // right leg
    {{{40, 48, 8, 8},  {56, 48, 8, 8},  {48, 48, 8, 8},  {32, 48, 8, 8},  {40, 56, 8, 8},  {48, 56, 8, 8}}},  // head, second layer
    {{{20, 16, 8, 12}, {32, 16, 8, 12}, {28, 16, 4, 12}, {16, 16, 4, 12}, {20, 28, 8, 4},  {28, 28, 8, 4}}},  // body, second layer
    {{{52, 0, 4, 12},  {60, 0, 4, 12},  {56, 0, 4, 12},  {48, 0, 4, 12},  {52, 12, 4, 4},  {56, 12, 4, 4}}},  // left arm, second layer
    {{{44, 16, 4, 12}, {52, 16, 4, 12}, {48, 16, 4, 12}, {40, 16, 4, 12}, {44, 28, 4, 4},  {48, 28, 4, 4}}},  // right arm, second layer
    {{{4, 0, 4, 12},   {12, 0, 4, 12},  {8, 0, 4, 12},   {0, 0, 4, 12},   {4, 12, 4, 4},   {8, 12, 4, 4}}},   // left leg, second layer
    {{{4, 16, 4, 12},  {12, 16, 4, 12}, {8, 16, 4, 12},  {0, 16, 4, 12},  {4, 28, 4, 4},   {8, 28, 4, 4}}},   // right leg, second layer
}};
// clang-format on

// A cuboid in skin pixels: size, and centre relative to the figure's feet. The player faces -z,
// so the player's right side is at -x.
struct CuboidGeometry {
  float width, height, depth;
  float x, y, z;
};

// clang-format off
inline constexpr std::array<CuboidGeometry, PART_COUNT / 2> FIRST_LAYER = {{
    {8, 8, 8, 0, 28, 0},    // head
    {8, 12, 4, 0, 18, 0},   // body
    {4, 12, 4, 6, 18, 0},   // left arm
    {4, 12, 4, -6, 18, 0},  // right arm
    {4, 12, 4, 2, 6, 0},    // left leg
    {4, 12, 4, -2, 6, 0},   // right leg
}};
// clang-format on

// The second layer is drawn this much larger on every side, so it floats over the first.
inline constexpr float HEAD_OVERLAY_INFLATE = 0.5f;
inline constexpr float LIMB_OVERLAY_INFLATE = 0.25f;

inline CuboidGeometry PartGeometry(int part) {
  CuboidGeometry g = FIRST_LAYER[part % (PART_COUNT / 2)];
  if (part >= PART_COUNT / 2) {
    float grow = 2 * (part == HEAD2 ? HEAD_OVERLAY_INFLATE : LIMB_OVERLAY_INFLATE);
    g.width += grow;
    g.height += grow;
    g.depth += grow;
  }
  return g;
}

}  // namespace scenes
