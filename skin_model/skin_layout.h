// The game's skin layout: where each cuboid of the player figure lies unwrapped in a 64×64 skin,
// as the game's artists see the image (top-left origin). The catalog generator paints into it and
// the figure's face table cuts the faces out of it, so both read the one table below.
//
// A cuboid at (u, v), W wide, H high and D deep: top (u+D, v, W×D), bottom (u+D+W, v, W×D),
// right side (u, v+D, D×H), front (u+D, v+D, W×H), left side (u+D+W, v+D, D×H), back
// (u+2D+W, v+D, W×H). "Right" and "left" are the player's own. Top and bottom both have their
// bottom row against the front face and their left column on the player's right.
#pragma once

#include <array>

namespace skin_layout {

inline constexpr int SKIN_WIDTH = 64;
inline constexpr int SKIN_HEIGHT = 64;
inline constexpr int LEGACY_HEIGHT = 32;  // the older layout: no left limbs, no second layer

// In the order a figure's part keeps its faces (BodyPart's front, back, left, right, top, bottom).
enum class Face { FRONT, BACK, LEFT, RIGHT, TOP, BOTTOM };

// In the order of the layout's description above.
inline constexpr std::array<Face, 6> ALL_FACES{Face::TOP,   Face::BOTTOM, Face::RIGHT,
                                               Face::FRONT, Face::LEFT,   Face::BACK};

// Top-left origin, in pixels.
struct Rect {
  int x;
  int y;
  int w;
  int h;
};

// A box unwrapped the way the game samples it: lid and base above a strip that runs right side,
// front, left side, back, so the strip reads as one loop around the box.
struct Cuboid {
  int u;
  int v;
  int w;
  int h;
  int d;

  constexpr Rect FaceRect(Face face) const {
    switch (face) {
      case Face::TOP:
        return {u + d, v, w, d};
      case Face::BOTTOM:
        return {u + d + w, v, w, d};
      case Face::RIGHT:
        return {u, v + d, d, h};
      case Face::FRONT:
        return {u + d, v + d, w, h};
      case Face::LEFT:
        return {u + d + w, v + d, d, h};
      case Face::BACK:
        return {u + 2 * d + w, v + d, w, h};
    }
    return {};
  }
};

// A body part's first layer and the second layer drawn over it.
struct PartLayout {
  Cuboid base;
  Cuboid overlay;
};

inline constexpr PartLayout HEAD{{0, 0, 8, 8, 8}, {32, 0, 8, 8, 8}};
inline constexpr PartLayout BODY{{16, 16, 8, 12, 4}, {16, 32, 8, 12, 4}};
inline constexpr PartLayout RIGHT_ARM{{40, 16, 4, 12, 4}, {40, 32, 4, 12, 4}};
inline constexpr PartLayout LEFT_ARM{{32, 48, 4, 12, 4}, {48, 48, 4, 12, 4}};
inline constexpr PartLayout RIGHT_LEG{{0, 16, 4, 12, 4}, {0, 32, 4, 12, 4}};
inline constexpr PartLayout LEFT_LEG{{16, 48, 4, 12, 4}, {0, 48, 4, 12, 4}};

inline constexpr std::array<PartLayout, 6> ALL_PARTS{HEAD,     BODY,      RIGHT_ARM,
                                                     LEFT_ARM, RIGHT_LEG, LEFT_LEG};

// The slim (3-pixel) arms: the same origins, one column narrower. Lid, base and strip close up
// to the left, so the last two columns of the lid-and-base row and of the strip stay unused.
inline constexpr PartLayout SLIM_RIGHT_ARM{{40, 16, 3, 12, 4}, {40, 32, 3, 12, 4}};
inline constexpr PartLayout SLIM_LEFT_ARM{{32, 48, 3, 12, 4}, {48, 48, 3, 12, 4}};

}  // namespace skin_layout
