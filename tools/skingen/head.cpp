/*
 * Paints the head's base layer and its overlay by handing PaintCuboid a function that colours one
 * texel at a time. HeadTexel resolves the base in order of precedence, with hair over facial
 * features over skin, while robots get features over plating and no hair. HeadOverlayTexel takes
 * the first accessory or volume that is not transparent.
 */
#include "tools/skingen/head_parts.h"
#include "tools/skingen/layout.h"
#include "tools/skingen/parts.h"
#include "tools/skingen/shade.h"

namespace skingen {
namespace {

// Skin under the hairline falls into the hair's shadow; the jaw edges turn away from light.
Rgba FaceSkin(const Look& look, int x, int y) {
  int shade = 0;
  if (x == 0 || x == 7) shade -= 1;
  // A texel just below the fringe is one step darker. The y > 0 guard matters on bald heads, where
  // row -1 would pass the face frame test and darken the top corners.
  if (y > 0 && FringeCovers(look.hairStyle, x, y - 1)) shade -= 1;
  if (y == 7) shade -= 1;
  return look.skin.At(shade);
}

Rgba SideSkin(const Look& look, const Texel& t) {
  const bool ear =
      IsSide(t.face) && (t.fromFront == 3 || t.fromFront == 4) && (t.y == 4 || t.y == 5);
  if (ear) return look.skin.At(t.fromFront == 3 ? -2 : 0);
  // Asks HairCovers about the same column one row higher; only y changes in the copied texel. Ears
  // have returned already, so hair above them does not alter their tones.
  const bool shadowed =
      t.y > 0 && HairCovers(look, {t.face, t.x, t.y - 1, t.w, t.h, t.fromFront, t.ring});
  return SkinAt(look, t, shadowed ? -2 : -1);
}

// Plating instead of a face: a dark visor band behind the eyes, seams, vents at the back.
Rgba RobotPlate(const Look& look, const Texel& t) {
  const Ramp& plate = look.skin;
  const bool lid = t.face == Face::TOP || t.face == Face::BOTTOM;
  if (lid)
    return plate.At(FormShade(t) + ((t.x == 0 || t.x == 7 || t.y == 0 || t.y == 7) ? -1 : 0));
  // The visor shows only where FaceFeatureAt gave nothing, because HeadTexel asks for features
  // first. Its middle row is the darkest.
  if (IsFront(t) && t.y >= 3 && t.y <= 5) return plate.At(t.y == 4 ? -3 : -2);
  if (IsBack(t) && t.y >= 2 && t.y <= 6 && t.y % 2 == 0 && t.x >= 2 && t.x <= 5)
    return plate.At(-3);
  const bool bolt =
      IsSide(t.face) && (t.fromFront == 3 || t.fromFront == 4) && (t.y == 3 || t.y == 4);
  if (bolt) return plate.At(t.y == 3 ? 2 : -2);
  int shade = FormShade(t) + (t.y == 0 ? 1 : 0) + (t.y == 7 ? -1 : 0);
  if (IsSide(t.face) && t.fromFront == 0) shade -= 1;
  return plate.At(shade);
}

Rgba HeadTexel(const Look& look, const Texel& t) {
  if (look.archetype == Archetype::ROBOT) {
    if (IsFront(t)) {
      if (auto feature = FaceFeatureAt(look, t.x, t.y)) return *feature;
    }
    return RobotPlate(look, t);
  }
  // Hair goes first, so a low fringe hides any feature beneath it.
  if (HairCovers(look, t)) return HairAt(look, t);
  if (t.face == Face::FRONT) {
    if (auto feature = FaceFeatureAt(look, t.x, t.y)) return *feature;
    return FaceSkin(look, t.x, t.y);
  }
  if (t.face == Face::TOP) return look.skin.At(t.y >= 5 ? 2 : 1);
  return SideSkin(look, t);
}

// Headwear sits outermost, then glasses, then hair and beard volume.
Rgba HeadOverlayTexel(const Look& look, const Texel& t) {
  // Zero alpha means this layer leaves the texel free, so the next one gets its turn. Layers are
  // never blended: one colour wins.
  if (Rgba c = HeadwearAt(look, t); c.a != 0) return c;
  if (Rgba c = GlassesAt(look, t); c.a != 0) return c;
  if (Rgba c = BeardVolumeAt(look, t); c.a != 0) return c;
  return HairVolumeAt(look, t);
}

}  // namespace

void PaintHead(Image& image, const Look& look) {
  PaintCuboid(image, HEAD.base, [&](const Texel& t) { return HeadTexel(look, t); });
}

void PaintHeadOverlay(Image& image, const Look& look) {
  PaintCuboid(image, HEAD.overlay, [&](const Texel& t) { return HeadOverlayTexel(look, t); });
}

}  // namespace skingen
