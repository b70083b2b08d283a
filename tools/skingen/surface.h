#pragma once

#include <functional>

#include "tools/skingen/image.h"
#include "tools/skingen/layout.h"

namespace skingen {

// One texel of a cuboid, described the way a painter thinks about the figure.
struct Texel {
  Face face;
  int x;  // within the face, seen from outside, top-left origin
  int y;
  int w;  // face size
  int h;
  // Side faces only: columns away from the front edge, so hairlines, seams and sideburns are
  // written once for both sides. Front is -1, back is the cuboid depth.
  int fromFront;
  // Continuous column around the strip of side faces (right, front, left, back), so that
  // strand and stripe patterns wrap seamlessly. Top and bottom use their own x.
  int ring;
};

using Painter = std::function<Rgba(const Texel&)>;

void PaintCuboid(Image& image, const Cuboid& cuboid, const Painter& painter);

// The game mirrors right limbs onto left ones on legacy skins; doing the same on modern skins
// keeps both sides of the outfit consistent: each face is flipped and the sides swap.
void MirrorCuboid(Image& image, const Cuboid& from, const Cuboid& to);

bool IsSide(Face face);

}  // namespace skingen
