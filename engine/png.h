// PNG decoding and encoding of RGBA images with row 0 at the bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

// Null with `error` set when the bytes are not a PNG the decoder can read.
std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string& error);
std::vector<uint8_t> EncodePng(const Texture& image);

}  // namespace engine
