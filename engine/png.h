// PNG decoding and encoding of RGBA images with row 0 at the bottom.
//  - the image size read from the header alone, so a caller can refuse a size before paying for
//    its pixels
//  - decoding of anything stb_image reads, with the same result in every build (see png.cpp);
//    where the build has libdeflate, the common files are inflated by it (png_inflate.h)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

struct PngSize {
  uint32_t width = 0, height = 0;
};

// False with `error` set ("not a PNG", "a damaged PNG header") when the bytes do not start with
// a PNG signature and image header.
bool ReadPngSize(std::string_view bytes, PngSize& size, std::string& error);
// Null with `error` set when the bytes are not a PNG the decoder can read. The pixels take the
// memory of `room` when it is large enough (what it holds is overwritten).
std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string& error,
                                   std::vector<Color32> room = {});
std::vector<uint8_t> EncodePng(const Texture& image);

}  // namespace engine
