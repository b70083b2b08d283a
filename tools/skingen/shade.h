#pragma once

#include "tools/skingen/look.h"
#include "tools/skingen/surface.h"

namespace skingen {

// Ordered, repeatable material patterns (ribs, twill, rings), never noise.
int TextureShade(Texture texture, int column, int row);

// Pixel-art lighting shared by every part: lids catch light, the underside and back fall
// into shadow, so figures read as solid in flat previews too.
int FormShade(const Texel& t);

// A fabric texel with texture and form lighting, plus any painter-specific shading.
Rgba Cloth(const Fabric& fabric, const Texel& t, int extraShade = 0);

Rgba SkinAt(const Look& look, const Texel& t, int extraShade = 0);

bool IsFront(const Texel& t);
bool IsBack(const Texel& t);

}  // namespace skingen
