// The colours and sizes every screen shares, so the screens read as one app.
#pragma once

#include "engine/color.h"
#include "engine/focus.h"

namespace scenes::theme {

inline constexpr engine::Color SKY{0.55f, 0.76f, 0.93f, 1};
// The sky behind the viewer: as dark as a lit block turned to the camera, so the viewer's
// backdrop reads as a wall of its own; the camera clears to it instead of drawing that wall.
inline constexpr engine::Color VIEWER_SKY{SKY.r * 0.8f, SKY.g * 0.8f, SKY.b * 0.8f, 1};
inline constexpr engine::Color GRASS{0.42f, 0.68f, 0.32f, 1};
inline constexpr engine::Color STONE{0.56f, 0.54f, 0.52f, 1};
inline constexpr engine::Color STONE_LIGHT{0.7f, 0.68f, 0.64f, 1};
inline constexpr engine::Color BAR{0.13f, 0.16f, 0.21f, 0.94f};
inline constexpr engine::Color BUTTON{0.98f, 0.73f, 0.22f, 1};
inline constexpr engine::Color BUTTON_QUIET{0.27f, 0.32f, 0.4f, 1};
inline constexpr engine::Color INK{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color SOFT_INK{0.32f, 0.33f, 0.37f, 1};  // a panel's second lines
inline constexpr engine::Color WHITE{1, 1, 1, 1};

// The keyboard's focus ring: a white band between dark rims, which reads on the sky, the cards,
// the yellow buttons and the dark bars alike.
inline constexpr engine::FocusRingLook FOCUS_RING{.color = WHITE, .edge = INK};

inline constexpr float RADIUS = 22;
inline constexpr float TITLE_BAR_HEIGHT = 112;
inline constexpr float BOTTOM_BAR_HEIGHT = 150;

}  // namespace scenes::theme
