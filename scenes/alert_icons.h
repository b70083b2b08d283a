// The alert's two icons, drawn in memory when the scene is built: a white tick on a green disc
// for success, a white cross on a red disc for failure. Smooth edges, scaled with bilinear
// filtering.
#pragma once

#include <memory>

#include "engine/texture.h"

namespace scenes {

std::shared_ptr<engine::Texture> DrawSuccessIcon();
std::shared_ptr<engine::Texture> DrawFailIcon();

}  // namespace scenes
