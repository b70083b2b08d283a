// The skin layout the generator paints into: the game's own (skin_model/skin_layout.h), under
// the generator's names.
#pragma once

#include "skin_model/skin_layout.h"

namespace skingen {

using skin_layout::ALL_FACES;
using skin_layout::ALL_PARTS;
using skin_layout::BODY;
using skin_layout::Cuboid;
using skin_layout::Face;
using skin_layout::HEAD;
using skin_layout::LEFT_ARM;
using skin_layout::LEFT_LEG;
using skin_layout::LEGACY_HEIGHT;
using skin_layout::PartLayout;
using skin_layout::Rect;
using skin_layout::RIGHT_ARM;
using skin_layout::RIGHT_LEG;
using skin_layout::SKIN_HEIGHT;
using skin_layout::SKIN_WIDTH;

}  // namespace skingen
