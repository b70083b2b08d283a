// The colours and sizes every screen shares, so the screens read as one app.
#pragma once

#include "engine/palette.h"

namespace scenes::theme {

// The colours are the app's one palette, named here as theme::INK and the rest.
using namespace engine::palette;

inline constexpr float RADIUS = 22;
inline constexpr float TITLE_BAR_HEIGHT = 112;
inline constexpr float BOTTOM_BAR_HEIGHT = 150;

}  // namespace scenes::theme
