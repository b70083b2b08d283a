/*
 * Implements a pixel buffer of four bytes per pixel, with plain writes, blending and filling all
 * going through Set.
 */
#include "tools/skingen/image.h"

namespace skingen {

// Zero bytes make a new image fully transparent. The cast comes first so the size is computed in
// size_t rather than int.
Image::Image(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {}

Rgba Image::Get(int x, int y) const {
  const std::size_t i = Offset(x, y);
  return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void Image::Set(int x, int y, Rgba colour) {
  const std::size_t i = Offset(x, y);
  bytes_[i] = colour.r;
  bytes_[i + 1] = colour.g;
  bytes_[i + 2] = colour.b;
  bytes_[i + 3] = colour.a;
}

void Image::BlendOver(int x, int y, Rgba colour) {
  if (colour.a == 255) {
    Set(x, y, colour);
    return;
  }
  // Returning here keeps the target's alpha; the blend below would force it to 255.
  if (colour.a == 0) return;
  // Integer blend keeps previews byte-identical everywhere; the target is always opaque here.
  const Rgba under = Get(x, y);
  auto mix = [&](uint8_t top, uint8_t bottom) {
    // Adding 127 rounds to nearest: 200 over 100 at alpha 128 gives 38427 / 255 = 150.
    return static_cast<uint8_t>((top * colour.a + bottom * (255 - colour.a) + 127) / 255);
  };
  Set(x, y, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), 255});
}

void Image::Fill(Rgba colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Set(x, y, colour);
  }
}

}  // namespace skingen
