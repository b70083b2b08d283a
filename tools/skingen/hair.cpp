/*
 * Decides where hair lies on the head and which tone each texel of it takes. HairCovers answers
 * for the base layer, using FringeCovers on the front and row counts per column on the sides and
 * back, and HairAt then picks the tone. HairVolumeAt serves the raised second layer, returning
 * CLEAR where the style leaves a gap and taking most of its colour from HairAt. No state is kept
 * between calls: the result depends on the look and the texel alone.
 */
#include "tools/skingen/head_parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

constexpr int HEAD_SIZE = 8;

// With sweptRight set, row 2 covers columns 0-4 and row 3 columns 0-1; otherwise the shape mirrors
// to columns 3-7 and 6-7.
bool Swept(const HairStyle& h, int x, int y) {
  const int fromSweep = h.sweptRight ? x : HEAD_SIZE - 1 - x;
  return y <= 1 || (y == 2 && fromSweep <= 4) || (y == 3 && fromSweep <= 1);
}

// Rows of hair on a side face, by distance from the front edge: temples, above the ear,
// then the back of the head.
int SideDepth(const HairStyle& h, int fromFront) {
  if (h.fringe == Fringe::BALD) return 0;
  // A face frame longer than two rows sets the depth of the two front columns, even for a buzz
  // cut, so the side hair ends level with the frame that FringeCovers draws at the front's edges.
  if (fromFront <= 1) return h.faceFrame > 2 ? h.faceFrame : (h.fringe == Fringe::BUZZ ? 1 : 2);
  if (fromFront <= 4) return h.sideLength;
  return h.backLength;
}

bool BeardCovers(const FaceStyle& f, const Texel& t) {
  const bool full = f.facialHair == FacialHair::BEARD || f.facialHair == FacialHair::LONG_BEARD;
  return full && IsSide(t.face) && t.fromFront <= 2 && t.y >= 4;
}

// Two bits per column give each strand its own tone; the same bits wrap around the head.
int StrandShade(uint32_t strands, int column) {
  // The modulo keeps the shift below 32 and repeats the pattern every 16 columns: column 17 shifts
  // by 2, just like column 1. Values 1 and 2 both give the plain tone.
  const uint32_t bits = (strands >> ((column * 2) % 32)) & 3u;
  return bits == 0 ? -1 : bits == 3 ? 1 : 0;
}

int TopShade(const HairStyle& h, int x, int y) {
  const int partColumn = h.fringe == Fringe::PARTED ? 3 : h.sweptRight ? 5 : 2;
  const bool parted = h.fringe == Fringe::PARTED || h.fringe == Fringe::SWEPT;
  if (parted && x == partColumn && y >= 3) return -2;
  // Multiplying by three still gives the eight columns eight different bit pairs, but neighbours
  // on the top no longer read adjacent pairs.
  return StrandShade(h.strands, x * 3 + 1) + (y >= 5 ? 1 : 0);
}

// Long hair falls over the back and sides, frames the face and ends in uneven tips.
Rgba LongVolume(const Look& look, const Texel& t) {
  const HairStyle& h = look.hairStyle;
  const bool edge = t.x == 0 || t.x == HEAD_SIZE - 1;
  switch (t.face) {
    case Face::TOP:
      return (edge || t.y == 0) ? HairAt(look, t, 1) : CLEAR;
    case Face::FRONT:
      return (t.y == 0 || (edge && t.y < h.faceFrame)) ? HairAt(look, t, 1) : CLEAR;
    case Face::BOTTOM:
      return CLEAR;
    default:
      // Clearing the front column below the frame keeps the long hair from closing over the cheek.
      // The next test drops every second texel of the last row, which makes the tips uneven.
      if (IsSide(t.face) && t.fromFront == 0 && t.y >= h.faceFrame) return CLEAR;
      if (t.y == HEAD_SIZE - 1 && t.ring % 2 == 0) return CLEAR;
      return HairAt(look, t, 1);
  }
}

// Curly volume: a regular curl pattern rather than noise, thinning towards the face.
Rgba PuffyVolume(const Look& look, const Texel& t) {
  // Each row shifts the four-texel pattern by two, so the dark texel at x = 0 in row 0 has a light
  // one directly below it.
  const int phase = (t.x + t.y * 2) % 4;
  const int curl = phase == 0 ? -1 : phase == 2 ? 1 : 0;
  switch (t.face) {
    case Face::TOP:
      return HairAt(look, t, curl);
    case Face::FRONT:
      return (t.y == 0 || (t.y == 1 && (t.x <= 1 || t.x >= 6))) ? HairAt(look, t, curl) : CLEAR;
    case Face::BOTTOM:
      return CLEAR;
    default: {
      const int depth = t.face == Face::BACK ? 7 : t.fromFront <= 1 ? 2 : 5;
      return t.y < depth ? HairAt(look, t, curl) : CLEAR;
    }
  }
}

}  // namespace

bool FringeCovers(const HairStyle& h, int x, int y) {
  const bool edge = x == 0 || x == HEAD_SIZE - 1;
  // The frame is tested before the style, so a faceFrame of 4 fills rows 0-3 of columns 0 and 7
  // whatever the fringe.
  if (edge && y < h.faceFrame) return true;
  switch (h.fringe) {
    case Fringe::FLAT:
      return y <= 1 || (y == 2 && edge);
    case Fringe::SWEPT:
      return Swept(h, x, y);
    case Fringe::PARTED:
      return y == 0 || (y == 1 && x != 3 && x != 4) || (y == 2 && (x <= 1 || x >= 6));
    case Fringe::BANGS:
      return y <= 2;
    case Fringe::SPIKY:
      return y <= 1 || (y == 2 && (x == 0 || x == 2 || x == 5 || x == 7));
    case Fringe::BUZZ:
      return y == 0;
    case Fringe::BALD:
      return false;
  }
  return false;
}

// Bald heads keep a low horseshoe of hair around the back, as they do in life.
bool HorseshoeCovers(const Texel& t) {
  const bool around = IsBack(t) || (IsSide(t.face) && t.fromFront >= 3);
  return around && t.y >= 2 && t.y <= 4;
}

bool HairCovers(const Look& look, const Texel& t) {
  const HairStyle& h = look.hairStyle;
  // Bald is settled before the switch because FringeCovers would still report the face frame as
  // hair on the front.
  if (h.fringe == Fringe::BALD) {
    return look.archetype != Archetype::ROBOT && (HorseshoeCovers(t) || BeardCovers(look.face, t));
  }
  switch (t.face) {
    case Face::TOP:
      return h.fringe != Fringe::BALD;
    case Face::FRONT:
      return FringeCovers(h, t.x, t.y);
    case Face::BACK:
      // Below full length, columns 1, 4 and 7 stop one row early for a ragged hem: a backLength of
      // 5 gives them four rows.
      return t.y < h.backLength - ((h.backLength < HEAD_SIZE && t.x % 3 == 1) ? 1 : 0);
    case Face::BOTTOM:
      return false;
    default:
      return t.y < SideDepth(h, t.fromFront) || BeardCovers(look.face, t);
  }
}

Rgba HairAt(const Look& look, const Texel& t, int extraShade) {
  const HairStyle& h = look.hairStyle;
  const int buzz = h.fringe == Fringe::BUZZ ? -1 : 0;
  if (t.face == Face::TOP) return look.hair.At(TopShade(h, t.x, t.y) + buzz + extraShade);
  int shade = StrandShade(h.strands, t.ring) + buzz + extraShade;
  if (t.y == 0) shade += 1;
  if (t.y == 1 && t.ring % 3 == 0) shade += 1;
  // A front texel is a tip when the row below it is bare, so the fringe darkens along its lower
  // edge whatever its shape.
  const bool tip = t.face == Face::FRONT ? !FringeCovers(h, t.x, t.y + 1) : false;
  if (tip || t.y == HEAD_SIZE - 1) shade -= 1;
  if (t.face == Face::BACK) shade -= 1;
  return look.hair.At(shade);
}

Rgba HairVolumeAt(const Look& look, const Texel& t) {
  switch (look.hairStyle.volume) {
    case HairVolume::NONE:
      return CLEAR;
    case HairVolume::LONG:
      return LongVolume(look, t);
    case HairVolume::PUFFY:
      return PuffyVolume(look, t);
    case HairVolume::PONYTAIL:
      // The tail hangs in the two middle columns of the back; its first row takes the hat trim
      // colour and reads as a hair tie.
      if (t.face == Face::BACK && (t.x == 3 || t.x == 4) && t.y >= 2) {
        return t.y == 2 ? look.hatTrim.ramp.At(t.x == 3 ? 1 : 0)
                        : HairAt(look, t, t.x == 3 ? 1 : 0);
      }
      return CLEAR;
    case HairVolume::BUNS:
      if (IsSide(t.face) && t.fromFront >= 3 && t.fromFront <= 6 && t.y <= 2) {
        return HairAt(look, t, t.y == 0 ? 1 : 0);
      }
      return CLEAR;
    case HairVolume::SPIKES:
      if (t.face == Face::TOP) return (t.x % 2 == 0 && t.y % 2 == 0) ? HairAt(look, t, 1) : CLEAR;
      if (t.face == Face::BOTTOM) return CLEAR;
      return (t.y == 0 && t.ring % 2 == 0) ? HairAt(look, t, 1) : CLEAR;
  }
  return CLEAR;
}

}  // namespace skingen
