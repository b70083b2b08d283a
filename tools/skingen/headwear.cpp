/*
 * Colours the headwear part of the head's second layer, one texel at a time. HeadwearAt picks a
 * painter from the look, and each painter describes its shape as tests on face, row, column and
 * distance from the front. CLEAR marks a texel the item does not occupy, which lets the head code
 * try glasses, beard and hair volume there. The order of tests inside a painter matters, since the
 * first match returns.
 */
#include "tools/skingen/head_parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

constexpr int HEAD_SIZE = 8;

bool Lid(const Texel& t) { return t.face == Face::TOP || t.face == Face::BOTTOM; }

Rgba Cap(const Look& look, const Texel& t) {
  if (t.face == Face::BOTTOM) return CLEAR;
  // One darker column and one darker row cross on the crown of the cap as seams.
  if (t.face == Face::TOP) return Cloth(look.hat, t, (t.x == 3 || t.y == 4) ? -1 : 0);
  if (t.y <= 1) {
    const bool logo = IsFront(t) && t.y == 1 && (t.x == 3 || t.x == 4);
    return logo ? look.hatTrim.ramp.At(t.x == 3 ? 1 : 0) : Cloth(look.hat, t);
  }
  // The peak reads as a darker band on the front; the strap gap shows at the back.
  if (t.y == 2 && (IsFront(t) || (IsSide(t.face) && t.fromFront <= 1)))
    return Cloth(look.hat, t, -2);
  if (t.y == 2 && IsBack(t) && (t.x == 3 || t.x == 4)) return look.hatTrim.ramp.At(-1);
  return CLEAR;
}

// Rows 0-1 are plain cloth and row 2 is a ribbed cuff alternating two dark tones around the head.
// The pompom is a 2x2 patch in the middle of the top, lit on its left column.
Rgba Beanie(const Look& look, const Texel& t) {
  if (t.face == Face::BOTTOM) return CLEAR;
  if (t.face == Face::TOP) {
    const bool pom = t.x >= 3 && t.x <= 4 && t.y >= 3 && t.y <= 4;
    return pom ? look.hatTrim.ramp.At(t.x == 3 ? 2 : 0) : Cloth(look.hat, t);
  }
  if (t.y <= 1) return Cloth(look.hat, t);
  if (t.y == 2) return look.hat.ramp.At(t.ring % 2 == 0 ? -1 : -2);
  return CLEAR;
}

Rgba Hood(const Look& look, const Texel& t) {
  if (t.face == Face::BOTTOM) return CLEAR;
  if (t.face == Face::FRONT) {
    // Only the rim of the front is painted, leaving the face open. The top row is lighter and the
    // side columns darker, which gives the opening some depth.
    const bool edge = t.x == 0 || t.x == HEAD_SIZE - 1 || t.y == 0;
    return edge ? Cloth(look.hat, t, t.y == 0 ? 1 : -1) : CLEAR;
  }
  return Cloth(look.hat, t, IsSide(t.face) && t.fromFront == 0 ? 1 : 0);
}

Rgba Headband(const Look& look, const Texel& t) {
  if (Lid(t) || t.y != 1) return CLEAR;
  return look.hatTrim.ramp.At(t.ring % 4 == 0 ? 1 : 0);
}

Rgba Bow(const Look& look, const Texel& t) {
  if (t.face != Face::FRONT || t.y > 1 || t.x < 3) return CLEAR;
  // Column 5 is the knot, darker than the loops in columns 3-4 and 6-7. The loops are brightest
  // beside the knot in the upper row.
  if (t.x == 5) return look.hat.ramp.At(t.y == 0 ? -1 : -2);
  const bool outer = t.x == 3 || t.x == 7;
  return look.hat.ramp.At(t.y == 0 ? (outer ? 1 : 2) : (outer ? -1 : 0));
}

Rgba Crown(const Look& look, const Texel& t) {
  if (Lid(t) || t.y > 1) return CLEAR;
  if (t.y == 1) {
    const bool gem = IsFront(t) && (t.x == 3 || t.x == 4);
    return gem ? look.outfit.trim.ramp.At(t.x == 3 ? 2 : 0)
               : look.hat.ramp.At(t.ring % 2 == 0 ? 1 : 0);
  }
  // Row 0 holds only every third texel around the head, so the points stand apart above the solid
  // band of row 1 and whatever lies beneath shows between them.
  return t.ring % 3 == 0 ? look.hat.ramp.At(2) : CLEAR;
}

Rgba Headphones(const Look& look, const Texel& t) {
  const Ramp& band = look.hat.ramp;
  if (t.face == Face::TOP) return (t.y == 4) ? band.At(1) : CLEAR;
  if (!IsSide(t.face)) return CLEAR;
  // The stem fills rows 0-1 of one side column and meets the cup, which is three columns wide and
  // covers rows 2-5. The trim-coloured core sits inside the cup, so the band colour surrounds it.
  const bool stem = t.fromFront == 4 && t.y <= 1;
  const bool cup = t.fromFront >= 3 && t.fromFront <= 5 && t.y >= 2 && t.y <= 5;
  if (stem) return band.At(0);
  if (!cup) return CLEAR;
  const bool core = t.fromFront == 4 && (t.y == 3 || t.y == 4);
  return core ? look.hatTrim.ramp.At(t.y == 3 ? 1 : 0) : band.At(t.y == 5 ? -2 : -1);
}

Rgba Helmet(const Look& look, const Texel& t) {
  if (t.face == Face::BOTTOM) return CLEAR;
  const bool crest = (t.face == Face::TOP && (t.x == 3 || t.x == 4)) ||
                     (t.face == Face::BACK && (t.x == 3 || t.x == 4) && t.y <= 2);
  // The crest is handled before the general shell, otherwise the cloth would cover its stripe on
  // the top and back.
  if (crest) return look.outfit.trim.ramp.At(t.x == 3 ? 1 : -1);
  if (t.face != Face::FRONT) return Cloth(look.hat, t, t.y == HEAD_SIZE - 1 ? -1 : 0);
  const bool brow = t.y <= 2;
  const bool cheek = (t.x == 0 || t.x == HEAD_SIZE - 1) && t.y >= 3;
  const bool nasal = (t.x == 3 || t.x == 4) && t.y >= 3 && t.y <= 5;
  // What stays open is the eye area, columns 1-2 and 5-6 from row 3 down, and the mouth, columns
  // 3-4 in rows 6-7.
  if (!(brow || cheek || nasal)) return CLEAR;
  const bool rivet = t.y == 1 && (t.x == 1 || t.x == 6);
  // The chain runs from most specific to least: rivets first, then the dark lower edge of the
  // brow, then the nasal's lit left column. Cheeks and the rest of the brow get the plain tone.
  return look.hat.ramp.At(rivet ? 3 : t.y == 2 ? -1 : nasal ? (t.x == 3 ? 1 : 0) : 0);
}

Rgba BrimmedHat(const Look& look, const Texel& t) {
  if (t.face == Face::BOTTOM) return CLEAR;
  if (t.face == Face::TOP) return Cloth(look.hat, t, 1);
  const bool wizard = look.archetype == Archetype::WIZARD;
  // Other archetypes can wear this shape too; only a wizard gets the 2x2 ornament, which must be
  // tested before the plain cloth of rows 0-1.
  if (wizard && IsFront(t) && t.y <= 1 && t.x >= 5 && t.x <= 6) {
    return look.hatTrim.ramp.At(t.y == 0 ? 2 : 0);
  }
  if (t.y <= 1) return Cloth(look.hat, t);
  if (t.y == 2) return look.hatTrim.ramp.At(t.ring % 4 == 0 ? 1 : 0);
  // On the front the brim appears only in the two outer columns of row 3, so it does not run
  // across the face.
  const bool brimEdge = IsFront(t) ? (t.x == 0 || t.x == HEAD_SIZE - 1) : true;
  return (t.y == 3 && brimEdge) ? Cloth(look.hat, t, -2) : CLEAR;
}

Rgba Antenna(const Look& look, const Texel& t) {
  if (t.face == Face::TOP) {
    const bool light = t.x >= 3 && t.x <= 4 && t.y >= 3 && t.y <= 4;
    // Three of the four lamp texels share one tone; the brighter corner at (3, 3) acts as a
    // highlight.
    return light ? look.hatTrim.ramp.At(t.x == 3 && t.y == 3 ? 3 : 1) : CLEAR;
  }
  if (IsSide(t.face) && t.fromFront >= 3 && t.fromFront <= 4 && t.y >= 3 && t.y <= 5) {
    return look.hat.ramp.At(t.y == 3 ? 2 : t.y == 5 ? -2 : 0);
  }
  return CLEAR;
}

}  // namespace

// A style without a case falls through to CLEAR and shows as no headwear.
Rgba HeadwearAt(const Look& look, const Texel& t) {
  switch (look.headwear) {
    case Headwear::NONE:
      return CLEAR;
    case Headwear::CAP:
      return Cap(look, t);
    case Headwear::BEANIE:
      return Beanie(look, t);
    case Headwear::HOOD:
      return Hood(look, t);
    case Headwear::HEADBAND:
      return Headband(look, t);
    case Headwear::BOW:
      return Bow(look, t);
    case Headwear::CROWN:
      return Crown(look, t);
    case Headwear::HEADPHONES:
      return Headphones(look, t);
    case Headwear::HELMET:
      return Helmet(look, t);
    case Headwear::WIZARD_HAT:
      return BrimmedHat(look, t);
    case Headwear::ANTENNA:
      return Antenna(look, t);
  }
  return CLEAR;
}

}  // namespace skingen
