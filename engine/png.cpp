// PNG codec on stb_image and stb_image_write, with a fast path for the common files where the
// build has libdeflate (png_inflate.cpp).
//  - header: signature, then an IHDR chunk of 13 bytes whose width and height are 1 to 2^31 - 1
//  - chunks are walked up to IEND before stb sees them: a chunk running past the end is a
//    truncated file, and more compressed data than the image can need is refused
//  - zero-length IDAT chunks are dropped before stb sees them: stb copies each IDAT into a buffer
//    it allocates on the first non-empty one, so an empty first IDAT hands memcpy a null
//    pointer. Release builds shrug that off; the sanitizer build stops on it. Dropping them
//    changes nothing else, since they carry no data.
//  - a palette is padded to 256 entries of a colour it does not hold before stb sees it: stb
//    looks indices up in a stack array it fills only as far as the palette goes, so a pixel
//    whose index is past the palette would take whatever the stack held. A decoded pixel of the
//    padding colour is such an index, and the image is refused as damaged.
#include "engine/png.h"

#include <cstring>
#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/png_inflate.h"

namespace engine {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr size_t CHUNK_OVERHEAD = 12;  // length, type, CRC

uint32_t ReadU32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Compressed image data beyond this cannot come from an honest encoder (even stored, unpacked
// blocks stay below the unfiltered size at 8 bytes a pixel), while stb would inflate whatever
// it holds into a buffer it grows without bound.
uint64_t MaxImageData(PngSize size) {
  return 2 * uint64_t{size.height} * (1 + 8 * uint64_t{size.width}) + 4096;
}

std::string BigEndian(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string Chunk(std::string_view type, std::string_view data) {
  std::string body = std::string(type) + std::string(data);
  const uint32_t crc =
      stbiw__crc32(reinterpret_cast<unsigned char*>(body.data()), static_cast<int>(body.size()));
  return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(crc);
}

constexpr char COLOUR_TYPE_PALETTE = 3;
constexpr size_t PALETTE_ENTRIES = 256;

// The first colour, as RGB bytes, that none of the palette's entries has.
std::string ColourOutside(std::string_view palette) {
  for (uint32_t colour = 0;; ++colour) {
    const std::string rgb = BigEndian(colour).substr(1);
    bool held = false;
    for (size_t at = 0; at + 3 <= palette.size() && !held; at += 3)
      held = palette.substr(at, 3) == rgb;
    if (!held) return rgb;
  }
}

// The chunks up to IEND, as stb is to read them: `kept` is the file with its zero-length IDAT
// chunks left out and its palette padded (it stays empty when nothing changes).
struct ChunkScan {
  std::string error;
  std::string kept;
  std::string padding;  // the RGB of the palette's padding, when it has one
  size_t paletteEntries = 0;
};

std::string PadPalette(std::string_view palette, ChunkScan& scan) {
  scan.paletteEntries = palette.size() / 3;
  scan.padding = ColourOutside(palette);
  std::string padded(palette);
  while (padded.size() < 3 * PALETTE_ENTRIES) padded += scan.padding;
  return Chunk("PLTE", padded);
}

ChunkScan ScanChunks(std::string_view bytes, PngSize size) {
  ChunkScan scan;
  const bool paletted = bytes[25] == COLOUR_TYPE_PALETTE;
  bool emptyData = false, palette = false;
  uint64_t data = 0;
  size_t at = SIGNATURE.size();
  for (std::string_view type; type != "IEND"; at += CHUNK_OVERHEAD + ReadU32(bytes, at)) {
    if (bytes.size() - at < CHUNK_OVERHEAD ||
        ReadU32(bytes, at) > bytes.size() - at - CHUNK_OVERHEAD) {
      scan.error = "a truncated PNG";
      return scan;
    }
    type = bytes.substr(at + 4, 4);
    const uint32_t length = ReadU32(bytes, at);
    if (paletted && type == "PLTE") {
      // One palette of whole entries, as stb reads it; a second would be padded apart from the
      // first, so it is refused as the standard says.
      if (palette || length % 3 != 0 || length == 0 || length > 3 * PALETTE_ENTRIES) {
        scan.error = "a damaged PNG palette";
        return scan;
      }
      palette = true;
      scan.paletteEntries = length / 3;
    }
    // Padding lengthens the palette, so a transparency table longer than the file's own, which
    // stb refuses, is refused here.
    if (paletted && type == "tRNS" && length > scan.paletteEntries) {
      scan.error = "a damaged PNG palette";
      return scan;
    }
    if (type != "IDAT") continue;
    data += length;
    emptyData = emptyData || length == 0;
  }
  if (data > MaxImageData(size)) {
    scan.error = "its " + std::to_string(data) + " bytes of image data are more than a " +
                 std::to_string(size.width) + "×" + std::to_string(size.height) + " image needs";
    return scan;
  }
  if (!emptyData && !palette) return scan;
  scan.kept.assign(bytes.substr(0, SIGNATURE.size()));
  for (size_t chunk = SIGNATURE.size(); chunk < at;
       chunk += CHUNK_OVERHEAD + ReadU32(bytes, chunk)) {
    const uint32_t length = ReadU32(bytes, chunk);
    const std::string_view type = bytes.substr(chunk + 4, 4);
    if (palette && type == "PLTE")
      scan.kept += PadPalette(bytes.substr(chunk + 8, length), scan);
    else if (length != 0 || type != "IDAT")
      scan.kept.append(bytes.substr(chunk, CHUNK_OVERHEAD + length));
  }
  return scan;
}

// Whether a decoded pixel took the palette's padding, that is an index past the file's palette.
bool UsesPadding(const stbi_uc* rgba, size_t pixels, std::string_view padding) {
  for (size_t i = 0; i < pixels; ++i)
    if (std::string_view(reinterpret_cast<const char*>(rgba + 4 * i), 3) == padding) return true;
  return false;
}

}  // namespace

bool ReadPngSize(std::string_view bytes, PngSize& size, std::string& error) {
  if (bytes.substr(0, SIGNATURE.size()) != SIGNATURE) {
    error = "not a PNG";
    return false;
  }
  constexpr size_t HEADER_END = 8 + 8 + 13;
  const uint32_t width = bytes.size() >= HEADER_END ? ReadU32(bytes, 16) : 0;
  const uint32_t height = bytes.size() >= HEADER_END ? ReadU32(bytes, 20) : 0;
  constexpr uint32_t MAX_SIDE = std::numeric_limits<int32_t>::max();
  if (bytes.size() < HEADER_END || ReadU32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR" ||
      width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
    error = "a damaged PNG header";
    return false;
  }
  size = {width, height};
  return true;
}

std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string& error,
                                   std::vector<Color32> room) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "file too large";
    return nullptr;
  }
  PngSize size;
  if (!ReadPngSize(bytes, size, error)) return nullptr;
  ChunkScan scan = ScanChunks(bytes, size);
  if (!scan.error.empty()) {
    error = scan.error;
    return nullptr;
  }
  if (!scan.kept.empty()) bytes = scan.kept;
  if (std::shared_ptr<Texture> image; DecodePngFast(bytes, size, room, image)) return image;
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unknown decoder error";
    return nullptr;
  }
  if (!scan.padding.empty() && UsesPadding(data, static_cast<size_t>(w) * h, scan.padding)) {
    stbi_image_free(data);
    error = "a pixel's palette index is past its " + std::to_string(scan.paletteEntries) +
            "-colour palette";
    return nullptr;
  }
  std::shared_ptr<Texture> image = TextureFor(w, h, room);
  auto& px = image->Pixels();
  // PNG rows run top-down; ours run bottom-up.
  for (int row = 0; row < h; ++row)
    std::memcpy(&px[static_cast<size_t>(row) * w], data + static_cast<size_t>(h - 1 - row) * w * 4,
                static_cast<size_t>(w) * 4);
  stbi_image_free(data);
  return image;
}

std::vector<uint8_t> EncodePng(const Texture& image) {
  int w = image.Width(), h = image.Height();
  std::vector<uint8_t> topDown(static_cast<size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(&topDown[static_cast<size_t>(row) * w * 4],
                &image.Pixels()[static_cast<size_t>(h - 1 - row) * w], static_cast<size_t>(w) * 4);
  std::vector<uint8_t> out;
  // stb tries all five row filters on every row and keeps the best; one fixed filter (Sub, which
  // flattens the runs of a screen's flat colours) costs a fifth of that for nearly the same size.
  stbi_write_force_png_filter = 1;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                      static_cast<uint8_t*>(data) + size);
      },
      &out, w, h, 4, topDown.data(), w * 4);
  return out;
}

}  // namespace engine
