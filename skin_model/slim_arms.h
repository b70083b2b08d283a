// Whether a skin is drawn with the game's slim (3-pixel) arms: some pixel of the columns a 3-pixel
// arm leaves unused, in the first layer of either arm, is not opaque. A 4-pixel arm is opaque
// there, so such a skin cannot be a classic one; templates made for slim arms often clear only
// part of those columns. Opaque columns of any colour (black or white sleeves are common on
// classic skins) stay classic, and a legacy 64×32 skin is never slim. The figure and the skin
// pack export ask the one function below.
#pragma once

#include "skin_model/skin_image.h"

namespace skin_model {

bool IsSlimSkin(const SkinImage& skin);

}  // namespace skin_model
