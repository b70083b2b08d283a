// The app's colours, in one place for the screens (scenes/theme.h) and the house ad cards alike,
// so a card reads as part of the app it advertises.
#pragma once

#include "engine/color.h"

namespace engine::palette {

inline constexpr Color SKY{0.55f, 0.76f, 0.93f, 1};
// The sky behind the viewer: as dark as a lit block turned to the camera, so the viewer's
// backdrop reads as a wall of its own; the camera clears to it instead of drawing that wall.
inline constexpr Color VIEWER_SKY{SKY.r * 0.8f, SKY.g * 0.8f, SKY.b * 0.8f, 1};
inline constexpr Color GRASS{0.42f, 0.68f, 0.32f, 1};
inline constexpr Color STONE{0.56f, 0.54f, 0.52f, 1};
inline constexpr Color STONE_LIGHT{0.7f, 0.68f, 0.64f, 1};
inline constexpr Color BAR{0.13f, 0.16f, 0.21f, 0.94f};
inline constexpr Color BUTTON{0.98f, 0.73f, 0.22f, 1};  // also the house cards' "Ad" badge
inline constexpr Color BUTTON_QUIET{0.27f, 0.32f, 0.4f, 1};
inline constexpr Color INK{0.12f, 0.12f, 0.14f, 1};
inline constexpr Color SOFT_INK{0.32f, 0.33f, 0.37f, 1};  // second lines, on panels and cards
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

// The house ad cards: the dimmed screen behind a card, its paper and its skin tiles.
inline constexpr Color SHADE{0.04f, 0.05f, 0.08f, 0.93f};
inline constexpr Color PAPER{0.98f, 0.96f, 0.91f, 1};
inline constexpr Color TILE{0.86f, 0.83f, 0.76f, 1};

}  // namespace engine::palette
