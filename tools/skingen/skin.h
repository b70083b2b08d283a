#pragma once

#include "tools/skingen/image.h"

namespace skingen {

constexpr int SKIN_COUNT = 2021;

// Roughly one skin in five uses the 64x32 layout that older clients expect.
bool IsLegacySkin(int id);

// The same id yields the same pixels on every machine: all randomness comes from the id.
Image GenerateSkin(int id);

// A 64x64 skin with nothing on it, for the editor's blank canvas.
Image MakeEmptySkin();

}  // namespace skingen
