/*
 * Decides the colour of single head pixels from a Look, on a face 8 pixels wide and high with rows
 * counted downward. FaceFeatureAt asks one function per feature in a fixed order and takes the
 * first colour; an empty optional passes the pixel on, in the end to the caller. GlassesAt and
 * BeardVolumeAt instead take a texel of any side of the head and answer CLEAR where they draw
 * nothing.
 */
#include "tools/skingen/head_parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

// Glasses, nose and cheeks are placed relative to this row and move with it; brows, mouth and the
// literal rows in FacialHairAt do not.
constexpr int EYE_ROW = 4;
constexpr int BROW_ROW = 3;
constexpr int MOUTH_ROW = 6;
constexpr Rgba EYE_WHITE{238, 238, 234, 255};
constexpr Rgba TEETH{244, 242, 236, 255};

// Columns as seen on the face, mirrored so each feature is described for one eye only.
int Mirror(int x) { return x < 4 ? x : 7 - x; }

std::optional<Rgba> Eye(const Look& look, int x, int y) {
  const int m = Mirror(x);
  // Lashes flick out from the outer corner, one pixel beside the eye white.
  if (look.face.lashes && m == 0 && y == EYE_ROW) return Rgba{44, 32, 38, 255};
  // Mirrored, 0 is the outer edge and 3 the middle, so the eyes fill columns 1, 2, 5 and 6: x = 6
  // gives 7 - 6 = 1.
  if (m != 1 && m != 2) return std::nullopt;
  switch (look.face.eyes) {
    case EyeStyle::CLASSIC:
      if (y == EYE_ROW) return m == 1 ? EYE_WHITE : look.eye.At(-1);
      break;
    case EyeStyle::SIDEWAYS:
      // Uses x, not the mirrored column, since both irises must shift the same way: columns 1 and
      // 5, with the white at 2 and 6.
      if (y == EYE_ROW) return (x == 1 || x == 5) ? look.eye.At(-1) : EYE_WHITE;
      break;
    case EyeStyle::TALL:
      if (y == EYE_ROW) return m == 1 ? EYE_WHITE : look.eye.At(1);
      if (y == EYE_ROW + 1) return m == 1 ? EYE_WHITE : look.eye.At(-2);
      break;
    case EyeStyle::GLOW:
      if (y == EYE_ROW) return look.outfit.trim.ramp.At(m == 1 ? 3 : 1);
      break;
  }
  return std::nullopt;
}

Rgba BrowColour(const Look& look) {
  if (look.hairStyle.fringe == Fringe::BALD) return look.skin.At(-3);
  return look.hair.At(-2);
}

std::optional<Rgba> Brow(const Look& look, int x, int y) {
  const int m = Mirror(x);
  switch (look.face.brows) {
    case BrowStyle::NONE:
      return std::nullopt;
    case BrowStyle::SHORT:
      if (y == BROW_ROW && m == 2) return BrowColour(look);
      break;
    case BrowStyle::FULL:
      if (y == BROW_ROW && (m == 1 || m == 2)) return BrowColour(look);
      break;
    case BrowStyle::ANGRY:
      // The inner pixel sits one row below the outer one, so the brows slope down towards the
      // nose.
      if ((y == BROW_ROW && m == 2) || (y == BROW_ROW - 1 && m == 1)) return BrowColour(look);
      break;
  }
  return std::nullopt;
}

std::optional<Rgba> Mouth(const Look& look, int x, int y) {
  const Ramp& lip = look.lip;
  const bool centre = x == 3 || x == 4;
  const bool corner = x == 2 || x == 5;
  switch (look.face.mouth) {
    case MouthStyle::SMALL:
      if (y == MOUTH_ROW && centre) return lip.At(0);
      break;
    case MouthStyle::WIDE:
      if (y == MOUTH_ROW && (centre || corner)) return lip.At(centre ? -1 : 1);
      break;
    case MouthStyle::SMILE:
      if (y == MOUTH_ROW && centre) return lip.At(-1);
      if (y == MOUTH_ROW - 1 && corner) return lip.At(1);
      break;
    case MouthStyle::GRIN:
      if (y == MOUTH_ROW && centre) return TEETH;
      if (y == MOUTH_ROW && corner) return lip.At(-1);
      break;
    case MouthStyle::SMIRK:
      // Only column 5 is raised, which makes the mouth lopsided.
      if ((y == MOUTH_ROW && centre) || (y == MOUTH_ROW - 1 && x == 5)) return lip.At(0);
      break;
    case MouthStyle::GRILLE:
      if (y == MOUTH_ROW && x >= 2 && x <= 5) return look.skin.At(x % 2 == 0 ? -3 : -1);
      break;
  }
  return std::nullopt;
}

std::optional<Rgba> FacialHairAt(const Look& look, int x, int y) {
  const FacialHair kind = look.face.facialHair;
  const Rgba hair = look.hair.At(y == 7 ? -1 : 0);
  const bool full = kind == FacialHair::BEARD || kind == FacialHair::LONG_BEARD;
  const bool moustache = (kind == FacialHair::MOUSTACHE || full) && y == 5 && x >= 2 && x <= 5;
  if (moustache) return look.hair.At(-1);
  // The moustache has already taken columns 2 to 5 of row 5, so with the outer columns here a full
  // beard covers rows 5 to 7 without a gap.
  if (full && (y >= 6 || (y == 5 && (x <= 1 || x >= 6)))) return hair;
  // A checkerboard: in row 6 the even columns, in row 7 the odd ones.
  if (kind == FacialHair::STUBBLE && y >= 6 && (x + y) % 2 == 0) {
    const Rgba s = look.skin.At(-1);
    const Rgba h = look.hair.At(-1);
    const Rgb mixed = Mix({s.r, s.g, s.b}, {h.r, h.g, h.b}, 80);
    return Rgba{static_cast<uint8_t>(mixed.r), static_cast<uint8_t>(mixed.g),
                static_cast<uint8_t>(mixed.b), 255};
  }
  return std::nullopt;
}

std::optional<Rgba> Cheek(const Look& look, int x, int y) {
  const int m = Mirror(x);
  // Tall eyes also fill the row below EYE_ROW, so the cheeks move down one more.
  const int row = look.face.eyes == EyeStyle::TALL ? EYE_ROW + 2 : EYE_ROW + 1;
  // The odd columns among 1, 2, 5 and 6 are 1 and 5. Freckles come before blush, so a face with
  // both shows blush in column 6 alone.
  if (look.face.freckles && y == row && (m == 1 || m == 2) && (x % 2 == 1)) {
    return look.skin.At(-2);
  }
  if (look.face.blush && y == row && m == 1) {
    const Rgba s = look.skin.At(0);
    const Rgb pink = Mix({s.r, s.g, s.b}, {236, 90, 110}, 90);
    return Rgba{static_cast<uint8_t>(pink.r), static_cast<uint8_t>(pink.g),
                static_cast<uint8_t>(pink.b), 255};
  }
  return std::nullopt;
}

std::optional<Rgba> Nose(const Look& look, int x, int y) {
  if (look.face.nose && y == EYE_ROW + 1 && (x == 3 || x == 4)) {
    return look.skin.At(x == 3 ? -1 : -2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Rgba> FaceFeatureAt(const Look& look, int x, int y) {
  // Earlier features win: the mouth stays visible through a beard, eyes over cheeks.
  if (auto c = Eye(look, x, y)) return c;
  if (auto c = Brow(look, x, y)) return c;
  if (auto c = Mouth(look, x, y)) return c;
  if (auto c = FacialHairAt(look, x, y)) return c;
  // Nose and moustache share row 5; asked later, the nose disappears under a moustache.
  if (auto c = Nose(look, x, y)) return c;
  if (auto c = Cheek(look, x, y)) return c;
  return std::nullopt;
}

Rgba GlassesAt(const Look& look, const Texel& t) {
  const Glasses kind = look.face.glasses;
  if (kind == Glasses::NONE || t.face == Face::TOP || t.face == Face::BOTTOM) return CLEAR;
  const Rgba frame{34, 32, 38, 255};
  // The arms run along the four side pixels nearest the front.
  if (IsSide(t.face)) return (t.y == EYE_ROW && t.fromFront <= 3) ? frame : CLEAR;
  if (t.face != Face::FRONT) return CLEAR;
  const int m = Mirror(t.x);
  const bool lens = m == 1 || m == 2;
  if (kind == Glasses::ROUND) {
    // Columns 0, 3, 4 and 7 get the frame; the lens pixels of this row stay clear, so the eyes
    // show through.
    if (t.y == EYE_ROW && !lens) return frame;
    if ((t.y == EYE_ROW - 1 || t.y == EYE_ROW + 1) && lens) return frame;
    return CLEAR;
  }
  // Any other kind has opaque lenses that hide the eyes, with a lighter pixel at the outer top of
  // each.
  if (t.y == EYE_ROW) return lens ? Rgba{20, 22, 34, 255} : frame;
  if (t.y == EYE_ROW - 1 && lens) return m == 1 ? Rgba{96, 110, 140, 255} : Rgba{40, 44, 60, 255};
  return CLEAR;
}

Rgba BeardVolumeAt(const Look& look, const Texel& t) {
  if (look.face.facialHair != FacialHair::LONG_BEARD) return CLEAR;
  // Leaves columns 3 and 4 of the mouth row clear, so that this layer does not cover the mouth.
  if (t.face == Face::FRONT && t.y >= 6 && !(t.y == MOUTH_ROW && (t.x == 3 || t.x == 4))) {
    return look.hair.At(t.y == 7 ? 0 : 1);
  }
  return CLEAR;
}

}  // namespace skingen
