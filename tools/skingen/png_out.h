#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/skingen/image.h"

namespace skingen {

// 8-bit RGBA PNG; the encoder is deterministic, so identical images give identical files.
std::vector<uint8_t> EncodePng(const Image& image);
bool WritePng(const std::filesystem::path& path, const Image& image);

}  // namespace skingen
