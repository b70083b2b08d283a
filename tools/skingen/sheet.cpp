/*
 * Draws skins as flat figures and lays them out in a numbered grid. Each view starts from a skin
 * expanded to the full layout, is composited at one pixel per texel into a 16x32 image, and is
 * then stamped enlarged onto the sheet. BuildCatalogSheet sizes and fills the sheet first, then
 * lets DrawCell paint each cell over that background.
 */
#include "tools/skingen/sheet.h"

#include <algorithm>

#include "tools/skingen/glyphs.h"
#include "tools/skingen/layout.h"
#include "tools/skingen/surface.h"

namespace skingen {
namespace {

constexpr int COLUMNS = 8;
constexpr int FRONT_SCALE = 8;
constexpr int BACK_SCALE = 4;
constexpr int PAD = 12;
constexpr int LABEL_SCALE = 2;
constexpr int LABEL_HEIGHT = 5 * LABEL_SCALE + PAD;
// 12 + 128 + 6 + 64 + 12 = 222 pixels; the height below comes to 12 + 256 + 22 = 290.
constexpr int CELL_WIDTH = PAD + VIEW_WIDTH * FRONT_SCALE + PAD / 2 + VIEW_WIDTH * BACK_SCALE + PAD;
constexpr int CELL_HEIGHT = PAD + VIEW_HEIGHT * FRONT_SCALE + LABEL_HEIGHT;
constexpr Rgba BACKGROUND{180, 184, 190, 255};
constexpr Rgba PANEL{206, 209, 214, 255};
constexpr Rgba LABEL{70, 74, 82, 255};

struct Placement {
  Face face;
  PartLayout part;
  int x;
  int y;
};

// Both layers are walked with the base's size, so the overlay rectangle must be at least as large.
// The base has to be set before the overlay blends over it.
void Compose(Image& view, const Image& skin, const Placement& p) {
  const Rect base = p.part.base.FaceRect(p.face);
  const Rect over = p.part.overlay.FaceRect(p.face);
  for (int y = 0; y < base.h; ++y) {
    for (int x = 0; x < base.w; ++x) {
      view.Set(p.x + x, p.y + y, skin.Get(base.x + x, base.y + y));
      view.BlendOver(p.x + x, p.y + y, skin.Get(over.x + x, over.y + y));
    }
  }
}

Image View(const Image& skin, Face face) {
  const Image full = ExpandLegacy(skin);
  const bool front = face == Face::FRONT;
  // Seen from behind, the player's right limbs are on the viewer's right.
  const PartLayout leftColumnArm = front ? RIGHT_ARM : LEFT_ARM;
  const PartLayout rightColumnArm = front ? LEFT_ARM : RIGHT_ARM;
  const PartLayout leftColumnLeg = front ? RIGHT_LEG : LEFT_LEG;
  const PartLayout rightColumnLeg = front ? LEFT_LEG : RIGHT_LEG;
  // The offsets tile the view: arms at columns 0 and 12 flank the eight-wide body at 4, and the
  // legs start at row 20, where the twelve-row body ends.
  Image view(VIEW_WIDTH, VIEW_HEIGHT);
  Compose(view, full, {face, HEAD, 4, 0});
  Compose(view, full, {face, BODY, 4, 8});
  Compose(view, full, {face, leftColumnArm, 0, 8});
  Compose(view, full, {face, rightColumnArm, 12, 8});
  Compose(view, full, {face, leftColumnLeg, 4, 20});
  Compose(view, full, {face, rightColumnLeg, 8, 20});
  return view;
}

void Stamp(Image& sheet, const Image& view, int left, int top, int scale) {
  for (int y = 0; y < view.Height() * scale; ++y) {
    for (int x = 0; x < view.Width() * scale; ++x) {
      // Integer division repeats each texel: at scale 8, sheet pixels 0 to 7 read texel 0.
      // Blending lets the panel show through empty texels.
      sheet.BlendOver(left + x, top + y, view.Get(x / scale, y / scale));
    }
  }
}

void FillRect(Image& sheet, Rect r, Rgba colour) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) sheet.Set(x, y, colour);
  }
}

// Digits are drawn from the most significant down. For 407 the divisors 100, 10 and 1 give 4, 0
// and 7; zero still counts as one digit. Each glyph is three units wide and advances four, leaving
// a one-unit gap.
void DrawNumber(Image& sheet, int number, int left, int top) {
  int digits = 1;
  for (int n = number; n >= 10; n /= 10) ++digits;
  for (int i = 0; i < digits; ++i) {
    int divisor = 1;
    for (int k = 1; k < digits - i; ++k) divisor *= 10;
    const int digit = (number / divisor) % 10;
    const int x0 = left + i * 4 * LABEL_SCALE;
    for (int y = 0; y < 5 * LABEL_SCALE; ++y) {
      for (int x = 0; x < 3 * LABEL_SCALE; ++x) {
        if (DigitPixel(digit, x / LABEL_SCALE, y / LABEL_SCALE)) sheet.Set(x0 + x, top + y, LABEL);
      }
    }
  }
}

void DrawCell(Image& sheet, const Image& skin, int id, int left, int top) {
  FillRect(sheet, {left + PAD / 2, top + PAD / 2, CELL_WIDTH - PAD, CELL_HEIGHT - PAD / 2}, PANEL);
  Stamp(sheet, FrontView(skin), left + PAD, top + PAD, FRONT_SCALE);
  const int backLeft = left + PAD + VIEW_WIDTH * FRONT_SCALE + PAD / 2;
  Stamp(sheet, BackView(skin), backLeft, top + PAD, BACK_SCALE);
  DrawNumber(sheet, id, backLeft, top + PAD + VIEW_HEIGHT * BACK_SCALE + PAD);
}

}  // namespace

Image ExpandLegacy(const Image& skin) {
  if (skin.Height() == SKIN_HEIGHT) return skin;
  Image full(SKIN_WIDTH, SKIN_HEIGHT);
  for (int y = 0; y < skin.Height(); ++y) {
    for (int x = 0; x < skin.Width(); ++x) full.Set(x, y, skin.Get(x, y));
  }
  // The right limbs must already be copied, since they are the source here. Only base layers are
  // mirrored, as the short layout has no overlay for the limbs.
  MirrorCuboid(full, RIGHT_ARM.base, LEFT_ARM.base);
  MirrorCuboid(full, RIGHT_LEG.base, LEFT_LEG.base);
  return full;
}

Image FrontView(const Image& skin) { return View(skin, Face::FRONT); }

Image BackView(const Image& skin) { return View(skin, Face::BACK); }

Image BuildCatalogSheet(std::span<const Image> skins, int firstId) {
  const int count = static_cast<int>(skins.size());
  // Rounds up, so 17 skins take (17 + 7) / 8 = 3 rows. An empty span still gets one row, which
  // keeps the sheet at a usable size.
  const int rows = std::max(1, (count + COLUMNS - 1) / COLUMNS);
  Image sheet(COLUMNS * CELL_WIDTH + PAD, rows * CELL_HEIGHT + PAD);
  sheet.Fill(BACKGROUND);
  for (int i = 0; i < count; ++i) {
    const int left = PAD / 2 + (i % COLUMNS) * CELL_WIDTH;
    const int top = PAD / 2 + (i / COLUMNS) * CELL_HEIGHT;
    DrawCell(sheet, skins[static_cast<size_t>(i)], firstId + i, left, top);
  }
  return sheet;
}

}  // namespace skingen
