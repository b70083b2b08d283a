/*
 * Fits the canvas into the screen and maps points both ways through one scale and viewport: a 900
 * × 800 screen gives scale 0.625 and a 450 × 800 viewport at x 225.
 */
#include "engine/canvas.h"

#include <algorithm>

namespace engine {

float Canvas::Scale() const { return std::min(screenW_ / WIDTH, screenH_ / HEIGHT); }

Rect Canvas::Viewport() const {
  float s = Scale();
  float w = WIDTH * s, h = HEIGHT * s;
  return {(screenW_ - w) / 2, (screenH_ - h) / 2, w, h};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
  Rect v = Viewport();
  float s = Scale();
  return {(px.x - v.x) / s, (px.y - v.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  Rect v = Viewport();
  float s = Scale();
  return {v.x + p.x * s, v.y + p.y * s};
}

}  // namespace engine
