/*
 * Computes each icon pixel by pixel from distances instead of loading a picture. The two public
 * functions supply a disc colour and a list of strokes, and DrawIcon blends white over the disc by
 * the distance to the nearest stroke, then cuts the disc out through alpha.
 */
#include "scenes/alert_icons.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace scenes {

namespace {

constexpr int SIZE = 96;
constexpr float DISC_RADIUS = 46;
constexpr float STROKE_HALF_WIDTH = 6;

struct Point {
  float x, y;  // pixels, bottom-left origin
};
struct Stroke {
  Point from, to;
};

// Clamping t to the segment measures from the nearer end beyond it, which gives strokes round
// caps. The two ends must differ, or this divides by zero.
float DistanceToStroke(Point p, const Stroke& s) {
  float dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  float t = ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.f, 1.f);
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

// Coverage of a pixel by a shape whose edge lies `inside` pixels from its centre.
float Coverage(float inside) { return std::clamp(inside + 0.5f, 0.f, 1.f); }

std::shared_ptr<engine::Texture> DrawIcon(engine::Color32 disc, std::span<const Stroke> mark) {
  auto icon = std::make_shared<engine::Texture>(SIZE, SIZE);
  const float centre = SIZE / 2.f;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      Point p{x + 0.5f, y + 0.5f};
      float nearest = 1e9f;
      for (const Stroke& s : mark) nearest = std::min(nearest, DistanceToStroke(p, s));
      // The edge blends over one pixel: 5.5 from the stroke is fully white, 6 is half and 6.5 is
      // none.
      float white = Coverage(STROKE_HALF_WIDTH - nearest);
      float alpha = Coverage(DISC_RADIUS - std::hypot(p.x - centre, p.y - centre));
      auto mix = [&](uint8_t c) {
        // For example, 46 at half coverage gives 150.5, rounded to 151.
        return static_cast<uint8_t>(std::lround(c + (255 - c) * white));
      };
      icon->Pixels()[y * SIZE + x] = {mix(disc.r), mix(disc.g), mix(disc.b),
                                      static_cast<uint8_t>(std::lround(255 * alpha))};
    }
  icon->SetFilter(engine::FilterMode::Bilinear);
  icon->Upload();
  return icon;
}

}  // namespace

std::shared_ptr<engine::Texture> DrawSuccessIcon() {
  static constexpr Stroke TICK[] = {{{25, 50}, {41, 32}}, {{41, 32}, {71, 64}}};
  return DrawIcon({46, 164, 84, 255}, TICK);
}

std::shared_ptr<engine::Texture> DrawFailIcon() {
  static constexpr Stroke CROSS[] = {{{31, 31}, {65, 65}}, {{31, 65}, {65, 31}}};
  return DrawIcon({214, 64, 58, 255}, CROSS);
}

}  // namespace scenes
