// The PNG codec: the header read on its own, chunk checks before decoding, files that stb
// reads differently under the sanitizers, and the fast path's files decoding as stb decodes them.
#include "engine/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

engine::Texture Pattern(int w, int h) {
  engine::Texture image(w, h);
  for (size_t i = 0; i < image.Pixels().size(); ++i)
    image.Pixels()[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), 90, 255};
  return image;
}

uint32_t Crc(std::string_view data) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string BigEndian(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string Chunk(std::string_view type, std::string_view data) {
  std::string body = std::string(type) + std::string(data);
  return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(Crc(body));
}

// A zlib stream of one stored (uncompressed) block.
std::string Stored(std::string_view raw) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  const auto len = static_cast<uint16_t>(raw.size());
  const uint16_t nlen = ~len;
  return std::string("\x78\x01\x01", 3) + static_cast<char>(len & 0xFF) +
         static_cast<char>(len >> 8) + static_cast<char>(nlen & 0xFF) +
         static_cast<char>(nlen >> 8) + std::string(raw) + BigEndian(b << 16 | a);
}

// A 64×64 PNG of 8-bit palette indices: pixel (x, y) from the top takes index(x, y).
template <typename Index>
std::string PalettePng(std::string_view palette, std::string_view alphas, Index index) {
  std::string rows;
  for (int y = 0; y < 64; ++y) {
    rows += '\0';
    for (int x = 0; x < 64; ++x) rows += static_cast<char>(index(x, y));
  }
  std::string png =
      std::string("\x89PNG\r\n\x1a\n", 8) +
      Chunk("IHDR", BigEndian(64) + BigEndian(64) + std::string("\x08\x03\0\0\0", 5)) +
      Chunk("PLTE", palette);
  if (!alphas.empty()) png += Chunk("tRNS", alphas);
  return png + Chunk("IDAT", Stored(rows)) + Chunk("IEND", "");
}

// A PNG of 8-bit `samples` (`channels` a pixel, rows top-down) whose row y is filtered with
// filters[y % size], in one stored zlib block; `adjust` may change the zlib stream.
std::string FilteredPng(uint8_t colourType, int channels, int w, int h,
                        const std::vector<uint8_t>& samples, const std::vector<uint8_t>& filters,
                        const std::function<void(std::string&)>& adjust = {}) {
  const size_t stride = static_cast<size_t>(w) * channels;
  std::string rows;
  auto at = [&](int y, long i) -> int {  // a sample, 0 left of and above the image
    return y < 0 || i < 0 ? 0 : samples[y * stride + i];
  };
  for (int y = 0; y < h; ++y) {
    const uint8_t filter = filters[y % filters.size()];
    rows += static_cast<char>(filter);
    for (long i = 0; i < static_cast<long>(stride); ++i) {
      const int x = at(y, i), a = at(y, i - channels), b = at(y - 1, i),
                c = at(y - 1, i - channels);
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const int predicted[] = {0, a, b, (a + b) / 2, paeth, 0};
      rows += static_cast<char>(x - predicted[std::min<int>(filter, 5)]);
    }
  }
  std::string data = Stored(rows);
  if (adjust) adjust(data);
  const std::string header =
      BigEndian(w) + BigEndian(h) + std::string{'\x08', static_cast<char>(colourType), 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", data) +
         Chunk("IEND", "");
}

// The RGBA pixels, bottom row first, of such samples.
std::vector<engine::Color32> Rgba(int channels, int w, int h, const std::vector<uint8_t>& samples) {
  std::vector<engine::Color32> pixels;
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = &samples[(static_cast<size_t>(y) * w + x) * channels];
      switch (channels) {
        case 1:
          pixels.push_back({s[0], s[0], s[0], 255});
          break;
        case 2:
          pixels.push_back({s[0], s[0], s[0], s[1]});
          break;
        case 3:
          pixels.push_back({s[0], s[1], s[2], 255});
          break;
        default:
          pixels.push_back({s[0], s[1], s[2], s[3]});
      }
    }
  return pixels;
}

// Offset of the first chunk of `type` in a PNG.
size_t FindChunk(const std::string& png, std::string_view type) {
  for (size_t at = 8; at + 12 <= png.size();) {
    if (png.compare(at + 4, 4, type) == 0) return at;
    at += 12 + (static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24 |
                static_cast<uint8_t>(png[at + 1]) << 16 | static_cast<uint8_t>(png[at + 2]) << 8 |
                static_cast<uint8_t>(png[at + 3]));
  }
  return std::string::npos;
}

TEST(PngHeader, GivesTheSizeOrSaysWhyNot) {
  const std::string png = Bytes(engine::EncodePng(Pattern(64, 32)));
  engine::PngSize size;
  std::string error;
  ASSERT_TRUE(engine::ReadPngSize(png, size, error)) << error;
  EXPECT_EQ(size.width, 64u);
  EXPECT_EQ(size.height, 32u);

  struct Case {
    std::string bytes;
    const char* error;
  } cases[] = {
      {"", "not a PNG"},
      {"GIF89a and then some more bytes than a header", "not a PNG"},
      {png.substr(0, 20), "a damaged PNG header"},
      {png.substr(0, 8) + Chunk("IHDR", std::string(13, '\0')), "a damaged PNG header"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(engine::ReadPngSize(c.bytes, size, error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(engine::DecodePng(c.bytes, error));
    EXPECT_EQ(error, c.error);
  }
}

// Every colour type and row filter of 8-bit files, each filter also on the first row (where the
// row above counts as zeros), and the files' variants that stb reads although a stricter
// inflater would not; an undefined filter or too few rows is refused.
TEST(PngDecode, EightBitFilesDecodeToTheirSamplesWhateverTheirFilters) {
  constexpr int W = 5, H = 6;  // odd widths put the left neighbour in another word
  std::string error;
  for (auto [type, channels] : {std::pair{0, 1}, {2, 3}, {4, 2}, {6, 4}}) {
    std::vector<uint8_t> samples(W * H * channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 37 + i / 7);
    const std::vector<engine::Color32> expected = Rgba(channels, W, H, samples);
    const std::pair<const char*, std::function<void(std::string&)>> variants[] = {
        {"as made", {}},
        {"a wrong checksum", [](std::string& z) { z.back() ^= 1; }},
        {"bytes after the stream", [](std::string& z) { z += "tail"; }},
    };
    for (const std::vector<uint8_t>& filters :
         {std::vector<uint8_t>{0, 1, 2, 3, 4}, {4, 3, 2, 1}}) {
      for (const auto& [what, adjust] : variants) {
        SCOPED_TRACE(testing::Message()
                     << "type " << type << ", first filter " << int{filters[0]} << ", " << what);
        auto image =
            engine::DecodePng(FilteredPng(type, channels, W, H, samples, filters, adjust), error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->Pixels(), expected);
      }
    }
    const std::string png = FilteredPng(type, channels, W, H, samples, {0, 1, 5});
    EXPECT_FALSE(engine::DecodePng(png, error)) << "type " << type;
    const std::string fewer = FilteredPng(type, channels, W, H - 1, samples, {1});
    EXPECT_FALSE(engine::DecodePng(fewer.substr(0, 20) + BigEndian(H) + fewer.substr(24), error))
        << "type " << type;
  }
}

// The image data split over chunks is one stream, whichever chunk a row starts in.
TEST(PngDecode, DataSplitOverChunksIsOneStream) {
  const engine::Texture image = Pattern(64, 64);
  const std::string png = Bytes(engine::EncodePng(image));
  const size_t data = FindChunk(png, "IDAT"), end = FindChunk(png, "IEND");
  ASSERT_NE(data, std::string::npos);
  const std::string stream = png.substr(data + 8, end - data - 12);
  std::string split = png.substr(0, data);
  for (size_t at = 0; at < stream.size(); at += 97) split += Chunk("IDAT", stream.substr(at, 97));
  std::string error;
  auto decoded = engine::DecodePng(split + png.substr(end), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Pixels(), image.Pixels());
}

// stb hands memcpy a null buffer for an empty first IDAT: the sanitizer build must decode the
// file as the release build does.
TEST(PngDecode, EmptyDataChunksDecodeLikeTheFileWithoutThem) {
  const engine::Texture image = Pattern(64, 64);
  const std::string png = Bytes(engine::EncodePng(image));
  const size_t data = FindChunk(png, "IDAT"), end = FindChunk(png, "IEND");
  ASSERT_NE(data, std::string::npos);
  const std::string withEmpty = png.substr(0, data) + Chunk("IDAT", "") +
                                png.substr(data, end - data) + Chunk("IDAT", "") + png.substr(end);
  std::string error;
  auto decoded = engine::DecodePng(withEmpty, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Pixels(), image.Pixels());
}

TEST(PngDecode, TruncatedFilesAndOversizedDataAreRefusedBeforeDecoding) {
  const std::string png = Bytes(engine::EncodePng(Pattern(64, 64)));
  const size_t end = FindChunk(png, "IEND");
  std::string error;
  for (size_t cut : {size_t{40}, png.size() / 2, png.size() - 1}) {
    EXPECT_FALSE(engine::DecodePng(png.substr(0, cut), error)) << cut;
    EXPECT_EQ(error, "a truncated PNG") << cut;
  }
  // A few kilobytes that inflate without end would otherwise be grown into memory by stb.
  const std::string padded =
      png.substr(0, end) + Chunk("IDAT", std::string(80000, '\0')) + png.substr(end);
  EXPECT_FALSE(engine::DecodePng(padded, error));
  EXPECT_NE(error.find("more than a 64×64 image needs"), std::string::npos) << error;
  // Whatever follows IEND is not read.
  EXPECT_TRUE(engine::DecodePng(png + "trailing junk", error)) << error;
}

// A palette index past the palette would take its colour from whatever memory the decoder left
// there: the image is refused, while every index inside it decodes to its entry.
TEST(PngDecode, PaletteIndicesPastThePaletteAreRefused) {
  const std::string twoColours("\x10\x20\x30\x00\x00\x00", 6);
  std::string error;
  auto image = engine::DecodePng(
      PalettePng(twoColours, std::string("\x80", 1), [](int x, int) { return x % 2; }), error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->Pixels()[0], (engine::Color32{0x10, 0x20, 0x30, 0x80}));
  EXPECT_EQ(image->Pixels()[1], (engine::Color32{0, 0, 0, 255}));

  struct Case {
    std::string palette, alphas;
    int highest;  // the largest index a pixel uses
    const char* error;
  } cases[] = {
      {twoColours.substr(0, 3), "", 255, "a pixel's palette index is past its 1-colour palette"},
      {twoColours, "", 2, "a pixel's palette index is past its 2-colour palette"},
      {twoColours, std::string(3, '\xff'), 1, "a damaged PNG palette"},
      {"", "", 0, "a damaged PNG palette"},
      {std::string(4, '\0'), "", 0, "a damaged PNG palette"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const std::string png = PalettePng(
        c.palette, c.alphas, [&](int x, int y) { return (x + 64 * y) % (c.highest + 1); });
    EXPECT_FALSE(engine::DecodePng(png, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
