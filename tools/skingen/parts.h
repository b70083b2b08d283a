#pragma once

#include "tools/skingen/image.h"
#include "tools/skingen/look.h"

namespace skingen {

// Each painter fills one cuboid; limbs are painted on the right side only and mirrored.
void PaintHead(Image& image, const Look& look);
void PaintHeadOverlay(Image& image, const Look& look);
void PaintBody(Image& image, const Look& look);
void PaintBodyOverlay(Image& image, const Look& look);
void PaintArm(Image& image, const Look& look);
void PaintArmOverlay(Image& image, const Look& look);
void PaintLeg(Image& image, const Look& look);
void PaintLegOverlay(Image& image, const Look& look);

}  // namespace skingen
