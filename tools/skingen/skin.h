#pragma once

#include "skin_model/skin_catalog.h"
#include "tools/skingen/image.h"

namespace skingen {

using skin_catalog::SKIN_COUNT;

// Roughly one skin in five uses the 64x32 layout that older clients expect.
bool IsLegacySkin(int id);

// The same id yields the same pixels on every machine: all randomness comes from the id.
Image GenerateSkin(int id);

// A 64x64 skin with nothing on it, for the editor's blank canvas.
Image MakeEmptySkin();

}  // namespace skingen
