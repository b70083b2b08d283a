// The window's icon: the head front of a catalog skin, enlarged without smoothing, so the program
// shows in the task bar as a face from its own catalog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

inline constexpr int ICON_SIDE = 64;

// ICON_SIDE² RGBA pixels, top row first (as window systems take them); empty when the file is
// not a readable skin (the window then keeps the system's icon).
std::vector<uint8_t> HeadIcon(const std::string& skinPngPath);

}  // namespace desktop
