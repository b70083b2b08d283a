// The PNG decoder's fast path: the common files (8 bits a channel, not interlaced, grey, grey and
// alpha, RGB or RGBA, no palette or transparency chunk) inflated by libdeflate and unfiltered
// here. A build without libdeflate (PW_PNG_LIBDEFLATE unset) has no fast path; the web build
// compiles Debian's libdeflate source with emcc, so it has one too.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/png.h"
#include "engine/texture.h"

namespace engine {

// True with `image` set when the fast path decoded `bytes` (a PNG whose header gave `size` and
// whose chunks lie within the bytes), its pixels in `room`'s memory as TextureFor puts them.
// False leaves the file to the general decoder, whose verdict stands: a file the fast path does
// not take, or one it cannot decode (a damaged stream, a wrong checksum, more or less data than
// the image holds, an unknown row filter).
bool DecodePngFast(std::string_view bytes, PngSize size, std::vector<Color32>& room,
                   std::shared_ptr<Texture>& image);

// An image of width × height for a decoder to fill every pixel of, its pixels in the memory of
// `room` (taken from it) when that is large enough.
std::shared_ptr<Texture> TextureFor(int width, int height, std::vector<Color32>& room);

}  // namespace engine
