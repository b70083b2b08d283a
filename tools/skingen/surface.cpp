/*
 * Walks the six faces of a cuboid and converts between image pixels and the figure-based
 * coordinates that painters use. PaintCuboid builds a Texel for each pixel and stores whatever the
 * painter returns; MirrorCuboid copies finished pixels, so it has to run after its source is
 * painted.
 */
#include "tools/skingen/surface.h"

namespace skingen {
namespace {

int FromFront(Face face, int x, int depth) {
  switch (face) {
    case Face::RIGHT:
      // The right face's last column touches the front: at depth 4, x = 3 gives 0 and x = 0 gives
      // 3.
      return depth - 1 - x;
    case Face::LEFT:
      return x;
    case Face::BACK:
      return depth;
    default:
      return -1;
  }
}

int RingStart(Face face, const Cuboid& c) {
  switch (face) {
    case Face::RIGHT:
      return 0;
    case Face::FRONT:
      return c.d;
    case Face::LEFT:
      return c.d + c.w;
    case Face::BACK:
      // For a body 8 wide and 4 deep the strips start at 0, 4, 12 and 16.
      return 2 * c.d + c.w;
    default:
      return 0;
  }
}

Face MirroredSource(Face face) {
  if (face == Face::RIGHT) return Face::LEFT;
  if (face == Face::LEFT) return Face::RIGHT;
  return face;
}

}  // namespace

bool IsSide(Face face) { return face == Face::RIGHT || face == Face::LEFT; }

void PaintCuboid(Image& image, const Cuboid& cuboid, const Painter& painter) {
  for (Face face : ALL_FACES) {
    const Rect r = cuboid.FaceRect(face);
    for (int y = 0; y < r.h; ++y) {
      for (int x = 0; x < r.w; ++x) {
        const Texel t{
            face, x, y, r.w, r.h, FromFront(face, x, cuboid.d), RingStart(face, cuboid) + x};
        image.Set(r.x + x, r.y + y, painter(t));
      }
    }
  }
}

void MirrorCuboid(Image& image, const Cuboid& from, const Cuboid& to) {
  for (Face face : ALL_FACES) {
    const Rect src = from.FaceRect(MirroredSource(face));
    const Rect dst = to.FaceRect(face);
    for (int y = 0; y < dst.h; ++y) {
      for (int x = 0; x < dst.w; ++x) {
        // Reads columns from the far end to flip the face; both cuboids need equal dimensions.
        image.Set(dst.x + x, dst.y + y, image.Get(src.x + src.w - 1 - x, src.y + y));
      }
    }
  }
}

}  // namespace skingen
