// PackShelves: tallest first onto shelves of a power-of-two width that keeps the atlas about
// square; height rounded up to a power of two.
#include "render/atlas_packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace render {

namespace {

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

// The larger of the widest padded image and the square root of the padded area, rounded up. Four
// 10 x 10 images with padding 1 cover 4 * 144 = 576, whose root is 24, so the width is 32.
int ChooseWidth(const std::vector<PackSize>& sizes, int padding) {
  long area = 0;
  int widest = 1;
  for (const PackSize& s : sizes) {
    area += static_cast<long>(s.width + 2 * padding) * (s.height + 2 * padding);
    widest = std::max(widest, s.width + 2 * padding);
  }
  return NextPowerOfTwo(std::max(widest, static_cast<int>(std::ceil(std::sqrt(area)))));
}

}  // namespace

PackResult PackShelves(const std::vector<PackSize>& sizes, int padding) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, so the first image on a shelf sets its height; equal sizes keep their input
  // order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });
  PackResult result;
  result.width = ChooseWidth(sizes, padding);
  result.slots.resize(sizes.size());
  int shelfY = 0, shelfHeight = 0, x = 0;
  for (size_t i : order) {
    int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
    // ChooseWidth covers the widest padded image, so an image that starts a new shelf fits on it.
    if (x + w > result.width) {
      shelfY += shelfHeight;
      x = shelfHeight = 0;
    }
    result.slots[i] = {x + padding, shelfY + padding};
    x += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  // An empty list gives a 1 x 1 atlas, not one without pixels.
  result.height = NextPowerOfTwo(std::max(1, shelfY + shelfHeight));
  return result;
}

}  // namespace render
