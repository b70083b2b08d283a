/*
 * Converts points between CSS and drawable pixels with one scale per axis, and turns the canvas
 * viewport into the boxes it leaves uncovered. Given the same positive sizes, the two conversions
 * undo each other up to float rounding.
 */
#include "platform/web/core/page_geometry.h"

#include <cmath>

#include "engine/canvas.h"

namespace web {

engine::Vec2 CssToDrawable(double cssX, double cssY, double clientW, double clientH, int drawableW,
                           int drawableH) {
  // With 800 drawable pixels over 400 CSS pixels, x = 100 becomes 200; a width of zero leaves x
  // unscaled.
  const double sx = clientW > 0 ? drawableW / clientW : 1;
  const double sy = clientH > 0 ? drawableH / clientH : 1;
  return {static_cast<float>(cssX * sx), static_cast<float>(cssY * sy)};
}

engine::Vec2 DrawableToCss(engine::Vec2 px, double clientW, double clientH, int drawableW,
                           int drawableH) {
  const double sx = drawableW > 0 ? clientW / drawableW : 1;
  const double sy = drawableH > 0 ? clientH / drawableH : 1;
  return {static_cast<float>(px.x * sx), static_cast<float>(px.y * sy)};
}

// Rounded the way the renderer rounds the canvas viewport, so bars and picture meet exactly.
std::vector<PixelBox> LetterboxBars(int w, int h) {
  engine::Canvas canvas;
  canvas.SetScreenSize(w, h);
  const engine::Rect v = canvas.Viewport();
  const int x0 = static_cast<int>(std::lround(v.x)), x1 = static_cast<int>(std::lround(v.x + v.w));
  const int y0 = static_cast<int>(std::lround(v.y)), y1 = static_cast<int>(std::lround(v.y + v.h));
  std::vector<PixelBox> bars;
  if (x0 > 0) bars.push_back({0, 0, x0, h});
  if (x1 < w) bars.push_back({x1, 0, w - x1, h});
  // The viewport's y counts from the top, the box's from the bottom: with h = 1480 and y0 = 100
  // this bar starts at 1380.
  if (y0 > 0) bars.push_back({0, h - y0, w, y0});
  if (y1 < h) bars.push_back({0, 0, w, h - y1});
  return bars;
}

}  // namespace web
