/*
 * Draws the ring as two nested bands in the UI batch: a wide one in the edge colour, then a
 * narrower one in the ring's colour over its middle, which leaves a rim on either side. Lengths
 * are scaled from canvas units and rounded to whole pixels first, so the bands line up.
 */
#include "render/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/widgets.h"

namespace render {

namespace {

float Pixels(float canvasUnits, float scale, float least) {
  return std::max(least, std::round(canvasUnits * scale));
}

// A band `width` pixels wide just inside the rounded rect `outer`.
void AddBand(const PixelRect& outer, float radius, float width, engine::Color color, GLuint white,
             UiBatch& out) {
  QuadShape shape;
  shape.centreX = outer.x + outer.w / 2;
  shape.centreY = outer.y + outer.h / 2;
  shape.halfWidth = outer.w / 2;
  shape.halfHeight = outer.h / 2;
  // A radius above half the shorter side would make the corners overlap.
  shape.radius = std::clamp(radius, 0.f, std::min(outer.w, outer.h) / 2);
  shape.band = width;
  out.Add(white, outer, QuadUv{}, color, shape);
}

PixelRect Grown(const PixelRect& r, float by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

}  // namespace

void AddFocusRing(const engine::Focus& focus, const engine::Canvas& canvas, GLuint white,
                  UiBatch& out) {
  const engine::Object* item = focus.Focused();
  if (!focus.RingVisible() || !item || !item->ActiveInHierarchy()) return;
  const engine::FocusRingLook& look = focus.ringLook;
  const float scale = canvas.Scale();
  const engine::Rect place = focus.PlaceOf(*item);
  const engine::Rect view = canvas.Viewport();
  const PixelRect at{std::round(view.x + place.x * scale), std::round(view.y + place.y * scale),
                     std::round(place.w * scale), std::round(place.h * scale)};
  const auto* face = item->GetComponent<engine::Image>();
  // An item without an Image has no corner radius of its own and takes the look's.
  const float radius = (face ? face->cornerRadius : look.figureRadius) * scale;
  const float gap = Pixels(look.gap, scale, 1), rim = Pixels(look.rim, scale, 1);
  const float band = Pixels(look.band, scale, 2);
  // With gap 2, rim 1 and band 3, outer is 7: the edge band covers 7 down to 2 pixels outside the
  // item, the coloured one 6 down to 3. Each radius grows by the same distance as its rect, which
  // keeps the corners concentric.
  const float outer = gap + rim + band + rim;
  AddBand(Grown(at, outer), radius + outer, rim + band + rim, look.edge, white, out);
  AddBand(Grown(at, outer - rim), radius + outer - rim, band, look.color, white, out);
}

}  // namespace render
