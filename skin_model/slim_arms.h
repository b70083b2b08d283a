// Whether a skin is drawn with the game's slim (3-pixel) arms: the columns a 3-pixel arm leaves
// unused are fully transparent in the first layer of both arms. A legacy 64×32 skin never is.
// The figure and the skin pack export ask the one function below.
#pragma once

#include "skin_model/skin_image.h"

bool IsSlimSkin(const SkinImage& skin);
