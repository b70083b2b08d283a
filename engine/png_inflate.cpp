// DecodePngFast: one zlib inflate of the joined image data into a buffer kept per thread, then
// each row unfiltered: an RGBA row straight into the image, bottom row first, the others in place
// and widened to RGBA. A file takes this path only when stb would read every chunk of it the same
// way: any critical chunk besides IHDR, IDAT and IEND, and any transparency chunk, leaves it to
// stb.
#include "engine/png_inflate.h"

#if PW_PNG_LIBDEFLATE

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1, "a pixel is its four RGBA bytes");

constexpr uint32_t MOST_SIDE = 8192;  // stb's limit as png.cpp sets it
constexpr size_t SIGNATURE_BYTES = 8, CHUNK_OVERHEAD = 12;

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// What a decode needs beyond its image, kept from one decode to the next on the thread.
struct Scratch {
  Scratch() : inflater(libdeflate_alloc_decompressor()) {
    if (!inflater) std::abort();  // out of memory for a few kilobytes
  }
  ~Scratch() { libdeflate_free_decompressor(inflater); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  libdeflate_decompressor* inflater;
  std::vector<uint8_t> joined;  // the image data of a file that splits it over chunks
  std::vector<uint8_t> rows;    // the inflated rows, each a filter byte and its samples
  std::vector<uint8_t> zeros;   // the row above the first
};

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

int Channels(uint8_t colourType) {
  switch (colourType) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;  // a palette, or no colour type at all
  }
}

bool IsCritical(const uint8_t* type) { return (type[0] & 0x20) == 0; }

// The image data of every IDAT chunk up to IEND: in place when one chunk holds it all, else
// joined in `joined`. False when a chunk is one the fast path leaves to stb, or none holds data.
bool ImageData(std::string_view bytes, std::string_view& data, std::vector<uint8_t>& joined) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int pieces = 0;
  for (size_t at = SIGNATURE_BYTES; bytes.size() - at >= CHUNK_OVERHEAD;) {
    const uint32_t length = ReadU32(p + at);
    if (length > bytes.size() - at - CHUNK_OVERHEAD) return false;
    const uint8_t* type = p + at + 4;
    const std::string_view body = bytes.substr(at + 8, length);
    if (std::memcmp(type, "IEND", 4) == 0) return pieces > 0;
    if (std::memcmp(type, "IDAT", 4) == 0) {
      if (++pieces == 1) {
        data = body;
      } else {
        if (pieces == 2) joined.assign(data.begin(), data.end());
        joined.insert(joined.end(), body.begin(), body.end());
        data = {reinterpret_cast<const char*>(joined.data()), joined.size()};
      }
    } else if ((at != SIGNATURE_BYTES && IsCritical(type)) || std::memcmp(type, "tRNS", 4) == 0) {
      return false;
    }
    at += CHUNK_OVERHEAD + length;
  }
  return false;
}

// The Paeth filter a pixel at a time, each channel its own lane: the lanes do not wait on one
// another, so they run side by side, and the predictor's choice is made without branches.
template <size_t BPP>
void UndoPaeth(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t length) {
  int left[BPP] = {}, upperLeft[BPP] = {};
  for (size_t i = 0; i < length; i += BPP)
    for (size_t k = 0; k < BPP; ++k) {
      const int a = left[k], b = above[i + k], c = upperLeft[k];
      // With p = a + b - c: |p - a|, |p - b| and |p - c|.
      const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
      const int nearest = pb < pa ? b : a, distance = pb < pa ? pb : pa;
      left[k] = out[i + k] = static_cast<uint8_t>(in[i + k] + (pc < distance ? c : nearest));
      upperLeft[k] = b;
    }
}

// Undoes the row filter `filter` of `in` into `out`, which may be `in` itself; `above` is the
// unfiltered row above (zeros for the first). False for a filter PNG does not define.
template <size_t BPP>
bool Unfilter(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* out,
              size_t length) {
  switch (filter) {
    case 0:
      if (out != in) std::memcpy(out, in, length);
      return true;
    case 1:
      for (size_t i = 0; i < BPP; ++i) out[i] = in[i];
      for (size_t i = BPP; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - BPP]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < BPP; ++i) out[i] = static_cast<uint8_t>(in[i] + (above[i] >> 1));
      for (size_t i = BPP; i < length; ++i)
        out[i] = static_cast<uint8_t>(in[i] + ((out[i - BPP] + above[i]) >> 1));
      return true;
    case 4:
      UndoPaeth<BPP>(in, above, out, length);
      return true;
    default:
      return false;
  }
}

// In place, for the samples ToRgba then widens.
bool UnfilterInPlace(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, int bpp) {
  switch (bpp) {
    case 3:
      return Unfilter<3>(filter, row, above, row, length);
    case 2:
      return Unfilter<2>(filter, row, above, row, length);
    default:
      return Unfilter<1>(filter, row, above, row, length);
  }
}

void ToRgba(const uint8_t* samples, int channels, int width, Color32* out) {
  switch (channels) {
    case 3:
      for (int x = 0; x < width; ++x, samples += 3)
        out[x] = {samples[0], samples[1], samples[2], 255};
      return;
    case 2:
      for (int x = 0; x < width; ++x, samples += 2)
        out[x] = {samples[0], samples[0], samples[0], samples[1]};
      return;
    default:
      for (int x = 0; x < width; ++x) out[x] = {samples[x], samples[x], samples[x], 255};
  }
}

}  // namespace

bool DecodePngFast(std::string_view bytes, PngSize size, std::vector<Color32>& room,
                   std::shared_ptr<Texture>& image) {
  constexpr size_t HEADER_END = 29;  // signature, IHDR's length and type, its 13 bytes
  if (bytes.size() < HEADER_END) return false;
  const auto* header = reinterpret_cast<const uint8_t*>(bytes.data()) + 24;
  const int channels = Channels(header[1]);
  const bool plain = header[0] == 8 && header[2] == 0 && header[3] == 0 && header[4] == 0;
  if (!plain || !channels || size.width > MOST_SIDE || size.height > MOST_SIDE) return false;

  Scratch& scratch = ThreadScratch();
  std::string_view data;
  if (!ImageData(bytes, data, scratch.joined)) return false;
  const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
  const size_t stride = size_t{size.width} * channels, rowBytes = stride + 1;
  scratch.rows.resize(rowBytes * height);
  size_t used = 0;
  // Without an out-count, libdeflate succeeds only when the stream fills the rows exactly.
  if (libdeflate_zlib_decompress_ex(scratch.inflater, data.data(), data.size(), scratch.rows.data(),
                                    scratch.rows.size(), &used, nullptr) != LIBDEFLATE_SUCCESS)
    return false;

  std::shared_ptr<Texture> decoded = TextureFor(width, height, room);
  Color32* pixels = decoded->Pixels().data();
  scratch.zeros.resize(stride);
  const uint8_t* above = scratch.zeros.data();
  for (int row = 0; row < height; ++row) {
    const uint8_t* line = scratch.rows.data() + row * rowBytes;
    // PNG rows run top-down; ours run bottom-up.
    Color32* out = pixels + static_cast<size_t>(height - 1 - row) * width;
    if (channels == 4) {
      // RGBA samples are the pixels' bytes: unfiltered straight into the image, the row above
      // read back from it.
      auto* bytesOut = reinterpret_cast<uint8_t*>(out);
      if (!Unfilter<4>(line[0], line + 1, above, bytesOut, stride)) return false;
      above = bytesOut;
    } else {
      uint8_t* samples = scratch.rows.data() + row * rowBytes + 1;
      if (!UnfilterInPlace(line[0], samples, above, stride, channels)) return false;
      ToRgba(samples, channels, width, out);
      above = samples;
    }
  }
  image = std::move(decoded);
  return true;
}

}  // namespace engine

#else

namespace engine {

bool DecodePngFast(std::string_view, PngSize, std::vector<Color32>&, std::shared_ptr<Texture>&) {
  return false;
}

}  // namespace engine

#endif

namespace engine {

std::shared_ptr<Texture> TextureFor(int width, int height, std::vector<Color32>& room) {
  const size_t pixels = static_cast<size_t>(width) * height;
  if (room.capacity() < pixels) return std::make_shared<Texture>(width, height);
  room.resize(pixels);
  return std::make_shared<Texture>(width, height, std::move(room));
}

}  // namespace engine
