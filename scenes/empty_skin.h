// The blank 64×64 template that legacy 64×32 skins are widened onto. A missing, unreadable or
// wrong-sized EmptySkin.png counts as missing: one log line, and a transparent 64×64 image made
// in memory takes its place, since the legacy conversion reads a full 64×64 from it.
#pragma once

#include "engine/engine.h"
#include "skin_model/skin_image.h"

namespace scenes {

skin_model::SkinImage LoadEmptySkin(engine::Engine& engine);

}  // namespace scenes
