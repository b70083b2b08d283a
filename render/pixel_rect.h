// A rectangle in framebuffer pixels, origin top-left like the canvas: what the UI is built in.
#pragma once

namespace render {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

}  // namespace render
