#pragma once

#include <optional>

#include "tools/skingen/look.h"
#include "tools/skingen/surface.h"

namespace skingen {

// Pieces of the head shared between face.cpp, hair.cpp and headwear.cpp.
bool FringeCovers(const HairStyle& hair, int x, int y);
bool HairCovers(const Look& look, const Texel& t);
Rgba HairAt(const Look& look, const Texel& t, int extraShade = 0);
Rgba HairVolumeAt(const Look& look, const Texel& t);

std::optional<Rgba> FaceFeatureAt(const Look& look, int x, int y);
Rgba GlassesAt(const Look& look, const Texel& t);
Rgba BeardVolumeAt(const Look& look, const Texel& t);

Rgba HeadwearAt(const Look& look, const Texel& t);

}  // namespace skingen
