// Shelf packing of small images into one atlas, each with a border of `padding` pixels that the
// caller fills by extending the image's edges, so point sampling at a slot's rim never reaches a
// neighbour.
#pragma once

#include <vector>

namespace render {

struct PackSize {
  int width = 0, height = 0;
};

struct PackSlot {
  int x = 0, y = 0;  // the image's own first pixel, inside its border
};

struct PackResult {
  int width = 0, height = 0;    // powers of two
  std::vector<PackSlot> slots;  // in the order of the sizes
};

PackResult PackShelves(const std::vector<PackSize>& sizes, int padding);

}  // namespace render
