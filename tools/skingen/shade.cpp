/*
 * Turns a texel's face and position into a step on a fabric or skin ramp. Form and texture steps
 * are plain integers that Cloth and SkinAt add to the painter's own shade before one Ramp::At
 * lookup, so no term needs its own range check.
 */
#include "tools/skingen/shade.h"

namespace skingen {

int TextureShade(Texture texture, int column, int row) {
  switch (texture) {
    case Texture::PLAIN:
      return 0;
    case Texture::KNIT:
      return (row % 4 == 3 && column % 2 == 0) ? -1 : 0;
    case Texture::DENIM:
      return (column + row) % 4 == 0 ? 1 : 0;
    case Texture::CHAINMAIL:
      return row % 2 == 0 ? (column % 2 == 0 ? 1 : -1) : (column % 2 == 1 ? 0 : -2);
    case Texture::PLATE:
      return row % 4 == 0 ? 1 : row % 4 == 3 ? -1 : 0;
    case Texture::SHEEN:
      return column % 4 == 1 ? 1 : column % 4 == 3 ? -1 : 0;
    case Texture::TWEED:
      return (column * 3 + row * 2) % 7 == 0 ? -1 : 0;
  }
  return 0;
}

int FormShade(const Texel& t) {
  switch (t.face) {
    case Face::TOP:
      return 1;
    case Face::BOTTOM:
      return -2;
    case Face::BACK:
      return -1;
    default:
      return 0;
  }
}

Rgba Cloth(const Fabric& fabric, const Texel& t, int extraShade) {
  const bool lid = t.face == Face::TOP || t.face == Face::BOTTOM;
  // Walls index the pattern by ring so it runs on round the corners; a lid has only its own
  // columns.
  const int column = lid ? t.x : t.ring;
  // Chain mail on the back at an even column and odd row sums to -1 - 2 = -3; a further -1 from
  // the painter clamps back to -3.
  return fabric.ramp.At(FormShade(t) + TextureShade(fabric.texture, column, t.y) + extraShade);
}

Rgba SkinAt(const Look& look, const Texel& t, int extraShade) {
  return look.skin.At(FormShade(t) + extraShade);
}

bool IsFront(const Texel& t) { return t.face == Face::FRONT; }
bool IsBack(const Texel& t) { return t.face == Face::BACK; }

}  // namespace skingen
