// The PNG codec: the header read on its own, chunk checks before decoding, and files that stb
// reads differently under the sanitizers.
#include "engine/png.h"

#include <gtest/gtest.h>

#include <cstring>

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
