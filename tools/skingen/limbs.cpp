/*
 * Paints the right arm and right leg, each as a base layer and an overlay, one texel at a time.
 * Helpers such as SleeveEnd, ShoeTop and GarmentEnd return the first row past or at a boundary,
 * and the texel functions compare t.y with it to choose between cloth, shoe, sock and skin. Base
 * and overlay share these helpers, so raised cuffs and hems land on the same rows as the cloth
 * beneath. Earlier tests win, which makes their order part of the design.
 */
#include <optional>

#include "tools/skingen/layout.h"
#include "tools/skingen/parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

using Paint = std::optional<Rgba>;

// Index of the lowest row on the side faces; the limb is twelve rows tall.
constexpr int LAST_ROW = 11;

// Painted as the right limb: its left face is the inner one, turned towards the body.
int LimbShade(const Texel& t) { return t.face == Face::LEFT ? -1 : 0; }

// Returns the first row below the sleeve, so rows 0 to end - 1 are covered and 0 means bare arms.
int SleeveEnd(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  int end = 0;
  switch (o.sleeves) {
    case Sleeves::NONE:
      end = 0;
      break;
    case Sleeves::SHORT:
      end = 4;
      break;
    case Sleeves::ELBOW:
      end = 7;
      break;
    case Sleeves::LONG:
      end = 10;
      break;
  }
  // Zombie sleeves fray by one row either way: a short sleeve ends at 4, 5 or 3 as the ring
  // advances. The end > 0 test keeps bare arms from growing a stray row of cloth.
  if (look.archetype == Archetype::ZOMBIE && end > 0)
    end += t.ring % 3 == 1 ? 1 : t.ring % 3 == 2 ? -1 : 0;
  return end;
}

// A jacket with its own sleeves hides the shirt's, so the shirt's print must not show on the arm.
bool SleeveCarriesPrint(const Outfit& o) { return !o.jacket || !o.jacketSleeves; }

Rgba Cuff(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (look.archetype == Archetype::SUIT) return Cloth(o.top, t, 1);
  if (look.archetype == Archetype::HOODIE) return o.sleeveFabric.ramp.At(t.ring % 2 == 0 ? -1 : -2);
  if (look.archetype == Archetype::EXPLORER) return Cloth(o.sleeveFabric, t, 1);
  return Cloth(o.trim, t);
}

Rgba Sleeve(const Look& look, const Texel& t, int end) {
  const Outfit& o = look.outfit;
  // The cuff takes the sleeve's last row before prints are considered, so a stripe never cuts
  // through it.
  if (o.cuffs && t.y == end - 1) return Cuff(look, t);
  if (SleeveCarriesPrint(o)) {
    const bool band =
        o.print == Print::BAND && look.archetype != Archetype::DRESS && (t.y == 5 || t.y == 6);
    // Stripes fall on rows 2, 5 and 8, as far as the sleeve reaches: one with four rows shows only
    // the first, and no band, which needs rows 5-6.
    const bool stripe = o.print == Print::STRIPES && t.y % 3 == 2 && t.y < 10;
    if (band || stripe) return Cloth(o.trim, t, LimbShade(t));
  }
  int shade = LimbShade(t);
  if (t.y == 0) shade += 1;
  if (t.y == end - 1) shade -= 1;
  if (IsFront(t) && t.x == 3) shade -= 1;
  return Cloth(o.sleeveFabric, t, shade);
}

Rgba ArmTexel(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  const int end = SleeveEnd(look, t);
  // A knight's gauntlet starts one row higher, and since gloves are tested before sleeves it
  // covers the last row of a long sleeve, which ends at 10.
  const int gloveStart = look.archetype == Archetype::KNIGHT ? 9 : 10;
  if (o.pauldrons && (t.y <= 3 || t.face == Face::TOP)) {
    return Cloth(o.top, t, t.y == 0 ? 1 : t.y == 3 ? -1 : 0);
  }
  if (o.gloves && (t.y >= gloveStart || t.face == Face::BOTTOM)) {
    return Cloth(o.gloveFabric, t, t.y == gloveStart ? 1 : LimbShade(t));
  }
  if (t.face == Face::TOP) return end > 0 ? Cloth(o.sleeveFabric, t) : SkinAt(look, t);
  if (t.face == Face::BOTTOM) return SkinAt(look, t);
  if (t.y < end) return Sleeve(look, t, end);
  int shade = LimbShade(t);
  // The first bare row under a sleeve is shaded as if the cloth cast a shadow; without a sleeve
  // there is nothing to cast one.
  if (t.y == end && end > 0) shade -= 1;
  if (t.y == LAST_ROW) shade -= 1;
  return SkinAt(look, t, shade);
}

// Returns the first row of the shoe. A robe overrides the shoe type and leaves just the last row
// visible.
int ShoeTop(const Outfit& o) {
  if (o.legs == LegStyle::ROBE) return LAST_ROW;
  switch (o.shoes) {
    case Shoes::SNEAKERS:
      return 10;
    case Shoes::BOOTS:
      return 8;
    case Shoes::FLATS:
      return LAST_ROW;
    case Shoes::SABATONS:
      return 9;
  }
  return 10;
}

Rgba Shoe(const Outfit& o, const Texel& t, int row) {
  const Ramp& shoe = o.shoeFabric.ramp;
  const int inner = LimbShade(t);
  // The shoe's height follows from its top row: sneakers have 2 rows, boots 4, flats 1 and
  // sabatons 3. Under a robe it is always 1, so row 0 is also the sole row, and sneakers or boots
  // show nothing but sole there.
  const int height = LAST_ROW + 1 - ShoeTop(o);
  const bool soleRow = row == height - 1 && o.shoes != Shoes::FLATS && o.shoes != Shoes::SABATONS;
  if (soleRow) return o.soleFabric.ramp.At(inner + (IsFront(t) ? 1 : 0));
  switch (o.shoes) {
    case Shoes::SNEAKERS: {
      const bool lace = IsFront(t) && (t.x == 1 || t.x == 2);
      return shoe.At((lace ? 2 : 0) + inner + FormShade(t));
    }
    case Shoes::BOOTS: {
      if (row == 0) return shoe.At(1 + inner);
      // Row 0 is the rim and row 3 the sole, both already returned, so the odd-row test leaves
      // laces on row 1 only.
      const bool lace = IsFront(t) && (t.x == 1 || t.x == 2) && row % 2 == 1;
      return shoe.At((lace ? -2 : 0) + inner + FormShade(t));
    }
    case Shoes::FLATS:
      return shoe.At((IsFront(t) && (t.x == 1 || t.x == 2) ? 1 : 0) + inner + FormShade(t));
    case Shoes::SABATONS:
      return shoe.At((row == 0 ? 1 : row == 2 ? -1 : 0) + inner + FormShade(t));
  }
  return shoe.At(0);
}

// Where the lower garment ends on this column of the leg.
int GarmentEnd(const Look& look, const Texel& t) {
  // Trousers stop exactly where the shoe begins, so no skin shows between them. Torn legs end at
  // row 8, 6 or 7 in turn around the leg.
  const Outfit& o = look.outfit;
  switch (o.legs) {
    case LegStyle::TROUSERS:
      return ShoeTop(o);
    case LegStyle::SHORTS:
      return 5;
    case LegStyle::SKIRT:
      return o.skirtRows;
    case LegStyle::ROBE:
      return LAST_ROW;
    case LegStyle::TORN:
      return 7 + (t.ring % 3 == 0 ? 1 : t.ring % 3 == 1 ? -1 : 0);
  }
  return ShoeTop(o);
}

Rgba Garment(const Look& look, const Texel& t, int end) {
  const Outfit& o = look.outfit;
  int shade = LimbShade(t);
  if (o.legs == LegStyle::ROBE) {
    // The robe's hem is tested before its front seam, so the trim runs unbroken around the bottom.
    if (t.y == end - 1) return Cloth(o.trim, t, LimbShade(t));
    const bool seam = IsFront(t) && t.x == 3;
    if (seam) return o.trim.ramp.At(-1);
  }
  if (o.legs == LegStyle::SKIRT) {
    // A frill in the trim colour finishes the hem, so the skirt reads as a separate piece.
    if (t.y == end - 1 && look.archetype == Archetype::DRESS)
      return Cloth(o.trim, t, t.ring % 2 == 0 ? 0 : -1);
    // Every second column is lighter, which reads as pleats.
    shade += t.ring % 2 == 0 ? 1 : 0;
  }
  // The right face is the outer side of this leg. Returning here skips the hem shading, so the
  // stripe keeps one tone all the way down.
  const bool sportStripe = look.archetype == Archetype::SPORTY && t.face == Face::RIGHT && t.x == 1;
  if (sportStripe) return Cloth(o.trim, t);
  if (IsFront(t) && t.x == 1 && o.legs == LegStyle::TROUSERS) shade += 1;
  if (t.y == end - 1) shade -= 1;
  if (t.y == 0 && o.legs == LegStyle::SKIRT) shade -= 1;
  return Cloth(o.bottom, t, shade);
}

Rgba LegTexel(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (t.face == Face::BOTTOM)
    return o.legs == LegStyle::ROBE ? o.shoeFabric.ramp.At(-2) : o.soleFabric.ramp.At(-1);
  if (t.face == Face::TOP) return Cloth(o.bottom, t);
  const int shoeTop = ShoeTop(o);
  // Shoes are tested before the garment, so cloth that would reach lower disappears into them.
  if (t.y >= shoeTop) return Shoe(o, t, t.y - shoeTop);
  const int end = GarmentEnd(look, t);
  if (t.y < end) return Garment(look, t, end);
  // With a skirt, socks fill all the bare rows between hem and shoe; with other styles they cover
  // only the two rows above it. For shorts and boots, whose top is row 8, that is rows 6-7, with
  // row 6 lighter as the sock's edge.
  const bool sock = o.socks && (o.legs == LegStyle::SKIRT || t.y >= shoeTop - 2);
  if (sock) return Cloth(o.sockFabric, t, LimbShade(t) + (t.y == shoeTop - 2 ? 1 : 0));
  return SkinAt(look, t, LimbShade(t) + (t.y == end ? -1 : 0));
}

bool Lid(const Texel& t) { return t.face == Face::TOP || t.face == Face::BOTTOM; }

Rgba ArmOverlayTexel(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (Lid(t)) return (o.pauldrons && t.face == Face::TOP) ? Cloth(o.top, t, 1) : CLEAR;
  if (o.pauldrons && t.y <= 2) return Cloth(o.top, t, t.y == 0 ? 2 : t.y == 2 ? -1 : 0);
  const int end = SleeveEnd(look, t);
  // A raised flare on the sleeve's last three rows: for a long sleeve, rows 7-8 in lighter cloth
  // and row 9 in trim. With bare arms end is 0, so no row matches.
  if (look.archetype == Archetype::WIZARD && t.y >= end - 3 && t.y < end) {
    return t.y == end - 1 ? Cloth(o.trim, t, LimbShade(t))
                          : Cloth(o.sleeveFabric, t, LimbShade(t) + 1);
  }
  const bool jacketCuff = o.jacket && o.jacketSleeves && look.archetype != Archetype::SUIT;
  if (jacketCuff && t.y == end - 1) return Cloth(o.sleeveFabric, t, 1);
  if (look.archetype == Archetype::HOODIE && t.y == end - 1) return Cuff(look, t);
  if (look.archetype == Archetype::EXPLORER && o.sleeves == Sleeves::ELBOW && t.y == end - 1) {
    return Cloth(o.sleeveFabric, t, 2);
  }
  return CLEAR;
}

Rgba LegOverlayTexel(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (Lid(t)) return CLEAR;
  if (o.legs == LegStyle::SKIRT && t.y < o.skirtRows) {
    // Dropping every second texel of the last row gives the raised skirt a scalloped edge, with
    // the base layer's hem showing through. Passing skirtRows as the end keeps both hems on one
    // row.
    return t.y == o.skirtRows - 1 && t.ring % 2 == 1 ? CLEAR : Garment(look, t, o.skirtRows);
  }
  if (o.legs == LegStyle::ROBE && t.y >= LAST_ROW - 2 && t.y < LAST_ROW)
    return Garment(look, t, LAST_ROW);
  // Repeats the boot's top row on the overlay, so the rim stands out from the leg.
  if (o.shoes == Shoes::BOOTS && t.y == ShoeTop(o)) return o.shoeFabric.ramp.At(1 + LimbShade(t));
  // The lowest strand bit, otherwise used for hair tone, decides whether jeans are rolled up, so
  // the choice varies between looks yet stays fixed for any one of them.
  const bool rolledHem = o.legs == LegStyle::TROUSERS && o.bottom.texture == Texture::DENIM &&
                         (look.hairStyle.strands & 1u) && o.shoes == Shoes::SNEAKERS;
  if (rolledHem && t.y == ShoeTop(o) - 1) return Cloth(o.bottom, t, 2);
  return CLEAR;
}

}  // namespace

// Writes only the right arm's base rectangles; the overlay and the leg have their own entry points
// below, and none of them touches the left limbs' layout.
void PaintArm(Image& image, const Look& look) {
  PaintCuboid(image, RIGHT_ARM.base, [&](const Texel& t) { return ArmTexel(look, t); });
}

void PaintArmOverlay(Image& image, const Look& look) {
  PaintCuboid(image, RIGHT_ARM.overlay, [&](const Texel& t) { return ArmOverlayTexel(look, t); });
}

void PaintLeg(Image& image, const Look& look) {
  PaintCuboid(image, RIGHT_LEG.base, [&](const Texel& t) { return LegTexel(look, t); });
}

void PaintLegOverlay(Image& image, const Look& look) {
  PaintCuboid(image, RIGHT_LEG.overlay, [&](const Texel& t) { return LegOverlayTexel(look, t); });
}

}  // namespace skingen
