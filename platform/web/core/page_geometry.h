// Where things are on the page's canvas: pointer positions from CSS pixels to drawable pixels
// (a phone's drawable has devicePixelRatio pixels per CSS pixel), and the letterbox bars around
// the 720 × 1280 canvas, in GL's bottom-left pixel boxes.
#pragma once

#include <vector>

#include "engine/math.h"

namespace web {

struct PixelBox {
  int x, y, w, h;  // GL convention: y counts from the bottom
};

// A point `cssX`, `cssY` from the element's top-left corner, on an element shown `clientW` ×
// `clientH` CSS pixels with a drawable of `drawableW` × `drawableH` pixels.
engine::Vec2 CssToDrawable(double cssX, double cssY, double clientW, double clientH, int drawableW,
                           int drawableH);

// The other way: a point in drawable pixels, in CSS pixels from the element's corner.
engine::Vec2 DrawableToCss(engine::Vec2 px, double clientW, double clientH, int drawableW,
                           int drawableH);

// The bars beside or above and below the canvas on a drawable of `w` × `h` (none, or two).
std::vector<PixelBox> LetterboxBars(int w, int h);

}  // namespace web
