// Screenshots on disk.
//  - GL read-back pixels (bottom row first) → PNG bytes → file
//  - written through the atomic file writer (atomic_file.h): a failed write never leaves half
//    a picture, and a link or device at the path is refused, never written through
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"

namespace platform_linux {

// Returns "" or a message naming the path and the system's reason.
std::string WritePngFile(const std::string& path, int width, int height,
                         std::vector<engine::Color32> bottomUpPixels);

}  // namespace platform_linux
