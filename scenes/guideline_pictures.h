// The guideline slideshow's pictures, drawn in memory as pixel art when the scene is built: how a
// catalog skin goes from the app into the game (saved to the gallery, the game's dressing room,
// the import). The figure in them wears a catalog skin; each sprite is named "Guideline/<i>".
#pragma once

#include <vector>

#include "engine/resources.h"
#include "engine/widgets.h"

namespace scenes {

inline constexpr int GUIDELINE_PICTURE_WIDTH = 120;
inline constexpr int GUIDELINE_PICTURE_HEIGHT = 80;

std::vector<engine::Sprite> DrawGuidelinePictures(engine::ResourceStore& resources, int skinId);

}  // namespace scenes
