// Pointer positions from CSS pixels to drawable pixels and back, and the letterbox bars, which
// with the renderer's canvas viewport cover every pixel of the drawable exactly once.
#include "platform/web/core/page_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas.h"

namespace {

TEST(WebPageGeometry, CssPixelsScaleByTheDevicePixelRatio) {
  const engine::Vec2 p = web::CssToDrawable(195, 422, 390, 844, 1170, 2532);
  EXPECT_FLOAT_EQ(p.x, 585);
  EXPECT_FLOAT_EQ(p.y, 1266);
  // An element not laid out yet has no size: positions pass unscaled rather than divide by 0.
  const engine::Vec2 q = web::CssToDrawable(10, 20, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(q.x, 10);
  EXPECT_FLOAT_EQ(q.y, 20);
  // Back to CSS pixels: where the page lays its own field over a box of the canvas.
  const engine::Vec2 back = web::DrawableToCss(p, 390, 844, 1170, 2532);
  EXPECT_FLOAT_EQ(back.x, 195);
  EXPECT_FLOAT_EQ(back.y, 422);
  const engine::Vec2 unscaled = web::DrawableToCss({10, 20}, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(unscaled.x, 10);
  EXPECT_FLOAT_EQ(unscaled.y, 20);
}

TEST(WebPageGeometry, BarsAndCanvasTileTheDrawable) {
  for (auto [w, h] : {std::pair{780, 1688}, {1170, 2532}, {1920, 1080}, {720, 1280}, {641, 1139}}) {
    engine::Canvas canvas;
    canvas.SetScreenSize(w, h);
    const engine::Rect v = canvas.Viewport();
    const long x0 = std::lround(v.x), x1 = std::lround(v.x + v.w);
    const long y0 = std::lround(v.y), y1 = std::lround(v.y + v.h);
    long covered = (x1 - x0) * (y1 - y0);
    for (const web::PixelBox& bar : web::LetterboxBars(w, h)) {
      covered += static_cast<long>(bar.w) * bar.h;
      // GL boxes: a bar never reaches into the canvas.
      const long top = h - bar.y - bar.h, bottom = h - bar.y;
      const bool beside = bar.x + bar.w <= x0 || bar.x >= x1;
      const bool aboveOrBelow = bottom <= y0 || top >= y1;
      EXPECT_TRUE(beside || aboveOrBelow) << w << "x" << h;
    }
    EXPECT_EQ(covered, static_cast<long>(w) * h) << w << "x" << h;
  }
}

}  // namespace
