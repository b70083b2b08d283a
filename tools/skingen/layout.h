#pragma once

#include <array>

namespace skingen {

constexpr int SKIN_WIDTH = 64;
constexpr int SKIN_HEIGHT = 64;
constexpr int LEGACY_HEIGHT = 32;

// "Right" and "left" are the player's own, so the right side is seen from the viewer's left.
enum class Face { TOP, BOTTOM, RIGHT, FRONT, LEFT, BACK };

constexpr std::array<Face, 6> ALL_FACES{Face::TOP,   Face::BOTTOM, Face::RIGHT,
                                        Face::FRONT, Face::LEFT,   Face::BACK};

struct Rect {
  int x;
  int y;
  int w;
  int h;
};

// A box unwrapped the way the game samples it: lid and base above a strip that runs
// right side, front, left side, back, so the strip reads as one loop around the box.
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

struct PartLayout {
  Cuboid base;
  Cuboid overlay;
};

constexpr PartLayout HEAD{{0, 0, 8, 8, 8}, {32, 0, 8, 8, 8}};
constexpr PartLayout BODY{{16, 16, 8, 12, 4}, {16, 32, 8, 12, 4}};
constexpr PartLayout RIGHT_ARM{{40, 16, 4, 12, 4}, {40, 32, 4, 12, 4}};
constexpr PartLayout LEFT_ARM{{32, 48, 4, 12, 4}, {48, 48, 4, 12, 4}};
constexpr PartLayout RIGHT_LEG{{0, 16, 4, 12, 4}, {0, 32, 4, 12, 4}};
constexpr PartLayout LEFT_LEG{{16, 48, 4, 12, 4}, {0, 48, 4, 12, 4}};

constexpr std::array<PartLayout, 6> ALL_PARTS{HEAD, BODY, RIGHT_ARM, LEFT_ARM, RIGHT_LEG, LEFT_LEG};

}  // namespace skingen
