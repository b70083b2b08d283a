/*
 * Paints both layers of the torso, one texel at a time. PaintBody and PaintBodyOverlay pass
 * PaintCuboid a lambda that asks BodyTexel or BodyOverlayTexel for a colour. Those two try the
 * garments in a fixed order, and a helper returning an empty Paint hands the texel on to the next,
 * so the order of the calls decides what lies on top. The base layer ends in plain top fabric and
 * the overlay in CLEAR. JacketAt, Tabard and TopBase serve both layers, which keeps raised pieces
 * in step with the cloth beneath.
 */
#include <optional>

#include "tools/skingen/glyphs.h"
#include "tools/skingen/layout.h"
#include "tools/skingen/parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

using Paint = std::optional<Rgba>;

constexpr int BELT_ROW = 10;
constexpr int LAST_ROW = 11;
constexpr Rgba BUCKLE{214, 184, 96, 255};

// Built on first use and then shared, so the ramp isn't recomputed for each gold texel.
const Ramp& Gold() {
  static const Ramp gold = MakeRamp({232, 184, 60});
  return gold;
}

// A tucked top puts the belt on the first trouser row; otherwise it cinches the top higher up, at
// row 7.
int BeltRow(const Outfit& o) { return o.tucked ? BELT_ROW : 7; }

bool StrapAt(const Texel& t) {
  // The strap moves one column every two rows: on the front, row 0 is column 6, rows 1 and 2 are
  // column 5, and row 11 is column 0. The back runs the other way from column 1, which is the same
  // shoulder seen from behind, so the two halves meet.
  if (IsFront(t)) return t.x == 6 - (t.y + 1) / 2;
  if (IsBack(t)) return t.x == 1 + (t.y + 1) / 2;
  return false;
}

// Suit jackets close below the chest and leave a V for shirt and tie; casual jackets hang open.
bool JacketCovers(const Outfit& o, const Texel& t) {
  if (!o.jacket) return false;
  if (!IsFront(t)) return t.face != Face::BOTTOM;
  if (t.x <= 1 || t.x >= 6) return true;
  if (!o.lapels) return false;
  // Shapes the V: rows 0 and 1 leave columns 2 to 5 open, rows 2 to 4 only columns 3 and 4, and
  // from row 5 the front is closed.
  return t.y >= 5 || (t.y >= 2 && t.x != 3 && t.x != 4);
}

Rgba JacketAt(const Outfit& o, const Texel& t) {
  int shade = t.y == LAST_ROW ? -1 : 0;
  if (IsFront(t)) {
    // The lapel highlight follows the edge of the V in JacketCovers, so the two must change
    // together. Without lapels the highlight runs down the open edge instead.
    const bool lapel = o.lapels && ((t.y <= 1 && (t.x == 1 || t.x == 6)) ||
                                    (t.y >= 2 && t.y <= 4 && (t.x == 2 || t.x == 5)));
    const bool openEdge = !o.lapels && (t.x == 1 || t.x == 6);
    const bool button = o.lapels && t.x == 3 && (t.y == 6 || t.y == 8);
    const bool pocket = !o.jacketSleeves && t.y == 3 && (t.x == 0 || t.x == 7);
    if (lapel || openEdge) shade += 1;
    if (button) shade -= 3;
    if (pocket || (t.x == 0 || t.x == 7)) shade -= 1;
  }
  // On a body four deep this is the column next to the back, which softens the step into the
  // darker back face.
  if (IsSide(t.face) && t.fromFront == 3) shade -= 1;
  return Cloth(o.jacketFabric, t, shade);
}

// Claims only the top two front rows. Tones come straight from the ramps without Cloth, so the
// fabric's texture doesn't break up so small a shape.
Paint Neck(const Look& look, const Texel& t) {
  if (!IsFront(t) || t.y > 1) return std::nullopt;
  const Outfit& o = look.outfit;
  const int x = t.x;
  const int y = t.y;
  const bool middle = x == 3 || x == 4;
  const bool inner = x >= 2 && x <= 5;
  switch (o.neckline) {
    case Neckline::CREW:
      if (y == 0 && inner) return o.top.ramp.At(-1);
      break;
    case Neckline::VNECK:
      if ((y == 0 && inner) || (y == 1 && middle)) return look.skin.At(-1);
      if (y == 1 && (x == 2 || x == 5)) return o.trim.ramp.At(0);
      break;
    case Neckline::SCOOP:
      if ((y == 0 && x >= 1 && x <= 6) || (y == 1 && inner)) return look.skin.At(y == 0 ? -1 : 0);
      break;
    case Neckline::COLLAR:
      // With a tie, the two middle texels fall through to Tie, which starts at row 0 and fills the
      // gap in the collar.
      if (y == 0 && middle && !o.tie) return look.skin.At(-1);
      if (y == 0 && (x == 2 || x == 5)) return o.top.ramp.At(2);
      if (y == 1 && (x == 2 || x == 5)) return o.top.ramp.At(1);
      break;
    case Neckline::TURTLE:
      // The rolled collar: a ribbed light band over a line of shadow.
      if (y == 0) return o.top.ramp.At(x % 2 == 0 ? 1 : 2);
      return o.top.ramp.At(-2);
    case Neckline::NONE:
      break;
  }
  return std::nullopt;
}

Paint Tie(const Outfit& o, const Texel& t) {
  if (!o.tie || !IsFront(t) || t.y > 8 || (t.x != 3 && t.x != 4)) return std::nullopt;
  // Row 8 keeps only column 3, which gives the tie its tip.
  if (t.y == 8 && t.x == 4) return std::nullopt;
  int shade = t.x == 4 ? -1 : 0;
  // The darker top row reads as the knot; rows 3 and 6 below are lightened as cross stripes.
  if (t.y == 0) shade -= 1;
  if (t.y == 3 || t.y == 6) shade += 1;
  return o.tieFabric.ramp.At(shade);
}

// The belt is tested before the trousers because a tucked belt shares row 10 with them. Without a
// belt, row 10 is trouser fabric one step darker, marking the waistline.
Paint Waist(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (t.face == Face::TOP) return std::nullopt;
  if (o.belt && t.y == BeltRow(o)) {
    const bool buckle = IsFront(t) && (t.x == 3 || t.x == 4);
    if (buckle) return t.x == 3 ? BUCKLE : Rgba{150, 122, 60, 255};
    return Cloth(o.beltFabric, t, t.ring % 4 == 0 ? 1 : 0);
  }
  if (!o.tucked) return std::nullopt;
  if (t.y >= BELT_ROW) return Cloth(o.bottom, t, t.y == BELT_ROW ? -1 : 0);
  return std::nullopt;
}

Paint Tabard(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (!(IsFront(t) || IsBack(t)) || t.x < 2 || t.x > 5 || t.y < 1) return std::nullopt;
  // The emblem's origin is column 2, row 3 of the front. Column 5 is kept out, so it stays a plain
  // shaded edge.
  if (IsFront(t) && EmblemPixel(o.emblem, t.x - 2, t.y - 3) && t.x <= 4)
    return Gold().At(t.x == 2 ? 1 : 0);
  const int shade = (t.x == 2 || t.x == 5) ? -1 : 0;
  return Cloth(o.trim, t, shade + (t.y == LAST_ROW ? -1 : 0));
}

Paint RobotPanel(const Look& look, const Texel& t) {
  if (!IsFront(t) || t.x < 2 || t.x > 5 || t.y < 2 || t.y > 7) return std::nullopt;
  const bool border = t.x == 2 || t.x == 5 || t.y == 2 || t.y == 7;
  // The frame takes the deepest tone and the inside is one step lighter, so the panel looks sunken
  // and the two lit texels on row 4 stand out.
  if (border) return look.outfit.top.ramp.At(-3);
  const bool light = t.y == 4 && (t.x == 3 || t.x == 4);
  return light ? look.outfit.trim.ramp.At(t.x == 3 ? 3 : 1) : look.outfit.top.ramp.At(-2);
}

Paint Band(const Look& look, const Texel& t) {
  const bool dress = look.archetype == Archetype::DRESS;
  const bool band = dress ? t.y == 7 : (t.y == 5 || t.y == 6);
  if (!band) return std::nullopt;
  // A dress ribbon gets a knot just off centre.
  return Cloth(look.outfit.trim, t, dress && IsFront(t) && t.x == 4 ? -2 : 0);
}

Paint Hoodie(const Outfit& o, const Texel& t) {
  // A zip-up hoodie: the zipper splits the pocket and runs the full height.
  if (o.print == Print::ZIP && IsFront(t) && t.x == 3) {
    return t.y % 2 == 0 ? Rgba{196, 196, 202, 255} : Rgba{150, 150, 160, 255};
  }
  // Two cords hang from the neckline for three rows, with darker ends.
  if (IsFront(t) && (t.x == 2 || t.x == 5) && t.y >= 1 && t.y <= 3) {
    return o.trim.ramp.At(t.y == 3 ? -1 : 0);
  }
  if (IsFront(t) && t.x >= 1 && t.x <= 6 && t.y >= 7 && t.y <= 9) {
    // The pocket's top and sides are a step darker than its middle, which outlines it against the
    // same fabric. The zipper test above comes first, so column 3 cuts through.
    const bool edge = t.y == 7 || t.x == 1 || t.x == 6;
    return Cloth(o.top, t, edge ? -2 : -1);
  }
  // The hood lies folded between the shoulder blades.
  if (IsBack(t) && t.x >= 1 && t.x <= 6 && t.y <= 2) {
    return Cloth(o.top, t, (t.y == 2 || t.x == 1 || t.x == 6) ? -2 : 1);
  }
  return std::nullopt;
}

Paint Jersey(const Outfit& o, const Texel& t) {
  if ((IsBack(t) && NumberPixel(o.number, t.x, t.y, 2)) ||
      (IsFront(t) && NumberPixel(o.number, t.x, t.y, 3))) {
    return o.trim.ramp.At(0);
  }
  // The side stripe sits one column behind the front edge; fromFront makes the same test work on
  // both sides.
  if (IsSide(t.face) && t.fromFront == 1) return Cloth(o.trim, t);
  return std::nullopt;
}

Paint RobeTrim(const Outfit& o, const Texel& t) {
  if (!IsFront(t)) return std::nullopt;
  if (t.x == 3 || t.x == 4) return o.trim.ramp.At(t.x == 3 ? 1 : -1);
  // Two embroidered sparkles, placed off-balance the way a tailor would.
  if ((t.x == 1 && t.y == 4) || (t.x == 6 && t.y == 8)) return o.trim.ramp.At(2);
  return std::nullopt;
}

Paint PrintAt(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  // On a lid t.y counts depth, not height, so row tests would misfire there: row 2 of the top
  // would pass as a stripe.
  if (t.face == Face::TOP || t.face == Face::BOTTOM) return std::nullopt;
  switch (o.print) {
    case Print::BAND:
      return Band(look, t);
    case Print::STRIPES:
      // Gives stripes at rows 2, 5 and 8; the limit leaves out row 11 at the hem.
      if (t.y % 3 == 2 && t.y < 10) return Cloth(o.trim, t);
      return std::nullopt;
    case Print::EMBLEM:
      if (IsFront(t) && EmblemPixel(o.emblem, t.x - 4, t.y - 2)) {
        return o.trim.ramp.At(t.y == 2 ? 1 : 0);
      }
      return std::nullopt;
    case Print::BUTTONS:
      // The column is a dark placket with bright buttons at rows 2, 5, 8 and 11.
      if (IsFront(t) && t.x == 3 && t.y >= 1) return o.top.ramp.At(t.y % 3 == 2 ? 2 : -1);
      return std::nullopt;
    // Both prints share one painter, which adds the zipper itself for ZIP.
    case Print::ZIP:
    case Print::POCKET:
      return Hoodie(o, t);
    case Print::TABARD:
      return Tabard(look, t);
    case Print::TRIM:
      return RobeTrim(o, t);
    case Print::PANEL:
      if (look.archetype == Archetype::ROBOT) return RobotPanel(look, t);
      // Sports kit: a contrasting shoulder yoke and a stripe down each side.
      if (t.y <= 1 || (IsSide(t.face) && (t.fromFront == 1 || t.fromFront == 2))) {
        return Cloth(o.trim, t, t.y == 1 ? -1 : 0);
      }
      return std::nullopt;
    case Print::NUMBER:
      return Jersey(o, t);
    case Print::NONE:
      return std::nullopt;
  }
  return std::nullopt;
}

// Zombie shirts are ripped along the hem and at one spot on the belly.
bool Torn(const Look& look, const Texel& t) {
  if (look.archetype != Archetype::ZOMBIE || t.face == Face::TOP) return false;
  const bool hem =
      t.y == LAST_ROW - (t.ring % 3 == 1 ? 1 : 0) || (t.y == LAST_ROW && t.ring % 3 != 2);
  const bool hole =
      IsFront(t) && ((t.x == 5 && t.y == 6) || (t.x == 5 && t.y == 7) || (t.x == 6 && t.y == 7));
  return hem || hole;
}

// Sums small light and shadow steps before one Cloth lookup. On an untucked top without a skirt,
// front column 0 at row 10 gets -1 for the edge and -1 for the hem, so -2 before texture.
Rgba TopBase(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  int shade = 0;
  if (IsFront(t) && (t.x == 0 || t.x == 7)) shade -= 1;
  if (IsSide(t.face) && t.fromFront == 3) shade -= 1;
  // Shadow on the last row above the waistband, where a tucked top gathers.
  if (t.y == BELT_ROW - 1 && o.tucked) shade -= 1;
  if (t.y >= LAST_ROW - 2 && !o.tucked && o.legs != LegStyle::SKIRT) shade -= 1;
  if (t.y <= 1 && !IsBack(t)) shade += 1;
  // Alternate ring columns are lit as pleats; counting by ring carries them round the corners.
  if (o.legs == LegStyle::SKIRT && t.y >= 8) shade += (t.ring % 2 == 0) ? 1 : 0;
  return Cloth(o.top, t, shade);
}

// The order is the layering. Torn skin wins over clothing on the walls, the strap crosses the
// jacket, and the jacket hides neckline, tie and print. TopBase must stay last because it accepts
// any texel.
Rgba BodyTexel(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (t.face == Face::BOTTOM) return Cloth(o.tucked ? o.bottom : o.top, t);
  if (Torn(look, t)) return SkinAt(look, t, -1);
  if (o.strap && StrapAt(t)) return Cloth(o.beltFabric, t, t.y % 4 == 0 ? 1 : 0);
  // A belt worn over an untucked top also closes the jacket, so the jacket gives up row 7 and the
  // texel goes on to the checks below.
  if (JacketCovers(o, t) && !(o.belt && !o.tucked && t.y == BeltRow(o))) return JacketAt(o, t);
  if (Paint p = Neck(look, t)) return *p;
  if (Paint p = Tie(o, t)) return *p;
  if (Paint p = Waist(look, t)) return *p;
  if (Paint p = PrintAt(look, t)) return *p;
  return TopBase(look, t);
}

// A hood or helmet encloses the hair, so none may fall down the back.
bool LongHairBehind(const Look& look) {
  const bool covered = look.headwear == Headwear::HOOD || look.headwear == Headwear::HELMET;
  return look.hairStyle.volume == HairVolume::LONG && !covered;
}

bool PonytailBehind(const Look& look) {
  return look.hairStyle.volume == HairVolume::PONYTAIL && look.headwear != Headwear::HOOD &&
         look.headwear != Headwear::HELMET;
}

Paint Cape(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (!o.cape) return std::nullopt;
  if (IsBack(t)) return Cloth(o.capeFabric, t, t.y == LAST_ROW ? -1 : 0);
  if (t.face == Face::TOP && t.y == 0) return Cloth(o.capeFabric, t);
  // Two gold clasps on the front hold the cape, which otherwise shows only on the back and the
  // first row of the top.
  if (IsFront(t) && t.y == 0 && (t.x == 1 || t.x == 6)) return Gold().At(1);
  return std::nullopt;
}

Paint Scarf(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (!o.scarf || t.face == Face::BOTTOM) return std::nullopt;
  // The wrap covers the top and the first two rows all round; the tail below hangs from columns 1
  // and 2 of the front down to row 6.
  if (t.face == Face::TOP || t.y <= 1) return Cloth(o.scarfFabric, t, t.y == 1 ? -1 : 0);
  if (IsFront(t) && (t.x == 1 || t.x == 2) && t.y <= 6)
    return Cloth(o.scarfFabric, t, t.y == 6 ? -1 : 0);
  return std::nullopt;
}

// Repeats parts of the base outfit on the outer layer to give them thickness. It calls the same
// painters with the same texel, so the tones match the base wherever that garment shows there.
Paint BodyVolume(const Look& look, const Texel& t) {
  const Outfit& o = look.outfit;
  if (o.jacket && IsFront(t) && (t.x <= 1 || t.x >= 6) && !o.lapels) return JacketAt(o, t);
  // Only the upper front is raised, and JacketCovers keeps the V open so the shirt and tie on the
  // base layer stay visible.
  if (o.jacket && o.lapels && IsFront(t) && t.y <= 4 && JacketCovers(o, t) && t.x >= 1 &&
      t.x <= 6) {
    return JacketAt(o, t);
  }
  if (o.print == Print::TABARD) return Tabard(look, t);
  if (o.legs == LegStyle::SKIRT && t.y >= 9 && t.face != Face::TOP && t.face != Face::BOTTOM) {
    return TopBase(look, t);
  }
  return std::nullopt;
}

// Beard comes before scarf, and hair before cape, so each hangs over the garment tested after it.
Rgba BodyOverlayTexel(const Look& look, const Texel& t) {
  if (look.face.facialHair == FacialHair::LONG_BEARD && IsFront(t) && t.x >= 2 && t.x <= 5) {
    // The beard is four columns wide for two rows and narrows to the middle two on row 2.
    const bool tip = t.y <= 1 || (t.y == 2 && (t.x == 3 || t.x == 4));
    if (tip) return look.hair.At(t.y == 2 ? -1 : 0);
  }
  if (Paint p = Scarf(look, t)) return *p;
  // Columns 0, 3 and 6 reach row 2 and the others stop at row 1, leaving uneven ends.
  if (LongHairBehind(look) && IsBack(t) && t.y <= 1 + (t.x % 3 == 0 ? 1 : 0)) {
    return look.hair.At(t.y == 0 ? 0 : -1);
  }
  if (PonytailBehind(look) && IsBack(t) && (t.x == 3 || t.x == 4) && t.y <= 3) {
    // Column 4 and the last row each darken by one, so the tip at column 4 lands on -2.
    return look.hair.At((t.x == 3 ? 0 : -1) + (t.y == 3 ? -1 : 0));
  }
  if (Paint p = Cape(look, t)) return *p;
  if (Paint p = BodyVolume(look, t)) return *p;
  // Leaves the texel empty so that the base layer shows.
  return CLEAR;
}

}  // namespace

void PaintBody(Image& image, const Look& look) {
  // Capturing by reference works because the painter is used only during this call.
  PaintCuboid(image, BODY.base, [&](const Texel& t) { return BodyTexel(look, t); });
}

void PaintBodyOverlay(Image& image, const Look& look) {
  PaintCuboid(image, BODY.overlay, [&](const Texel& t) { return BodyOverlayTexel(look, t); });
}

}  // namespace skingen
