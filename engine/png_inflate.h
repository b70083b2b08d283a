// The PNG decoder's fast path: the common files (8 bits a channel, not interlaced, grey, grey and
// alpha, RGB or RGBA, no palette or transparency chunk) inflated by libdeflate and unfiltered
// here. Builds without libdeflate (the web build) have no fast path.
#pragma once

#include <memory>
#include <string_view>

#include "engine/png.h"
#include "engine/texture.h"

namespace engine {

// True with `image` set when the fast path decoded `bytes` (a PNG whose header gave `size` and
// whose chunks lie within the bytes). False leaves the file to the general decoder, whose verdict
// stands: a file the fast path does not take, or one it cannot decode (a damaged stream, a wrong
// checksum, more or less data than the image holds, an unknown row filter).
bool DecodePngFast(std::string_view bytes, PngSize size, std::shared_ptr<Texture>& image);

}  // namespace engine
