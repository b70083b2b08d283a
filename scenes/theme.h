// The colours and sizes every screen shares, so the screens read as one app.
#pragma once

#include "engine/focus.h"
#include "engine/palette.h"

namespace scenes::theme {

// The colours are the app's one palette, named here as theme::INK and the rest.
using namespace engine::palette;

// The keyboard's focus ring: a white band between dark rims, which reads on the sky, the cards,
// the yellow buttons and the dark bars alike.
inline constexpr engine::FocusRingLook FOCUS_RING{.color = WHITE, .edge = INK};

inline constexpr float RADIUS = 22;
inline constexpr float TITLE_BAR_HEIGHT = 112;
inline constexpr float BOTTOM_BAR_HEIGHT = 150;

}  // namespace scenes::theme
