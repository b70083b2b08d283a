// Fonts facing damaged files: the table checks refuse a truncated or corrupted TrueType file
// before the rasteriser reads it, and the font cache turns that into one log line.
#include "render/font_face.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "render/font_cache.h"
#include "render/truetype_check.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The tests start from the shipped DejaVu fonts, patch their bytes in memory and check what the
// font code makes of them. The helpers find a table through the file's directory and overwrite
// big-endian fields in it. Damage to a table makes Load fail with a text in Error(), while damage
// to a single outline passes Load and shows up when that glyph is rasterised, to be collected with
// TakeDamage(). The FontCache tests write such fonts into a temporary asset folder and count the
// lines that reach the log.
const fs::path FONTS = fs::path(PW_ASSET_DIR) / "fonts";

// Reads four bytes, highest first, as TrueType stores numbers. Each goes through uint8_t because a
// signed char of 0x80 or more would sign-extend over the higher bytes, and the top one is widened
// to uint32_t so that its shift by 24 cannot overflow an int. The caller keeps at + 3 inside the
// string.
uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
         static_cast<uint8_t>(b[at + 1]) << 16 | static_cast<uint8_t>(b[at + 2]) << 8 |
         static_cast<uint8_t>(b[at + 3]);
}

// The high byte goes first: 0xFFF0 is stored as FF F0. The string keeps its length, so table
// offsets elsewhere in the file stay valid.
void PutU16(std::string& b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v);
}

void PutU32(std::string& b, size_t at, uint32_t v) {
  PutU16(b, at, static_cast<uint16_t>(v >> 16));
  PutU16(b, at + 2, static_cast<uint16_t>(v));
}

// Offset of the directory record of `tag`.
size_t Record(const std::string& font, std::string_view tag) {
  // The table count is the 16-bit number at byte 4. Records follow the 12-byte header, 16 bytes
  // apiece, so the third starts at 12 + 16 * 2 = 44. Within a record the tag is at 0, the table's
  // offset at 8 and its length at 12.
  const size_t count = static_cast<uint8_t>(font[4]) << 8 | static_cast<uint8_t>(font[5]);
  for (size_t i = 0; i < count; ++i)
    if (font.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
  // ADD_FAILURE marks the test as failed without leaving it, so a value must still be returned.
  ADD_FAILURE() << "no " << tag << " table";
  return 0;
}

TEST(FontFace, TheShippedFontsLoadAndDrawText) {
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(name);
    render::FontFace face;
    ASSERT_TRUE(face.Load(ReadFileBytes(FONTS / name))) << face.Error();
    const int glyph = face.GlyphIndex(U'A');
    EXPECT_GT(glyph, 0);
    const render::GlyphBitmap bitmap = face.Rasterise(glyph, face.Scale(40));
    EXPECT_GT(bitmap.width, 10);
    EXPECT_EQ(bitmap.coverage.size(), static_cast<size_t>(bitmap.width) * bitmap.height);
    // A and V are a pair that fonts usually draw closer together, so a kerning of 0 would mean the
    // pair data is not being used.
    EXPECT_NE(face.Kerning(face.GlyphIndex(U'A'), face.GlyphIndex(U'V'), face.Scale(40)), 0)
        << "pair kerning is still read";
    // 0x110000 is one past U+10FFFF, the last code point; glyph 0 is the font's missing-glyph
    // entry.
    EXPECT_EQ(face.GlyphIndex(0x110000), 0) << "beyond Unicode";
  }
}

TEST(FontFace, TruncatedFontsAreRefused) {
  const std::string font = ReadFileBytes(FONTS / "DejaVuSans.ttf");
  // The lengths run from nothing, through 11 bytes (one short of the 12-byte header), to a file
  // lacking just its last byte.
  for (size_t size : {size_t{0}, size_t{11}, size_t{300}, size_t{2000}, size_t{10000},
                      size_t{100000}, font.size() / 2, font.size() - 1}) {
    SCOPED_TRACE(size);
    render::FontFace face;
    EXPECT_FALSE(face.Load(font.substr(0, size)));
    EXPECT_FALSE(face.Loaded());
    EXPECT_FALSE(face.Error().empty());
  }
}

// Each damages one structure that the rasteriser would follow outside the file.
struct Damage {
  // Names the case in the trace of a failing check.
  const char* what;
  // Patches the copy it is given; the lambdas below capture nothing, so they convert to this plain
  // function pointer.
  void (*apply)(std::string& font);
  // A part of the expected Error() text, not the whole of it.
  const char* error;
};

// The patches reach fields at fixed places: the table count at byte 4 of the file, the em size at
// byte 18 of head and the glyph count at byte 4 of maxp. A directory of 65535 records would need
// 12 + 16 * 65535 = 1048572 bytes.
const Damage DAMAGES[] = {
    {"a directory of 65535 tables", [](std::string& f) { PutU16(f, 4, 0xFFFF); },
     "table directory"},
    {"a table longer than the file",
     [](std::string& f) { PutU32(f, Record(f, "glyf") + 12, 0x7FFFFFFF); },
     "glyf table runs past the end of the file"},
    {"no glyph index", [](std::string& f) { f.replace(Record(f, "loca"), 4, "xxxx"); },
     "no loca table"},
    {"a character map far outside its table",
     [](std::string& f) {
       const size_t cmap = U32(f, Record(f, "cmap") + 8);
       const size_t tables =
           static_cast<uint8_t>(f[cmap + 2]) << 8 | static_cast<uint8_t>(f[cmap + 3]);
       // Each encoding record takes 8 bytes from cmap + 4 on, with its offset in the last four.
       // All are patched, so whichever map the loader picks starts 16777200 bytes into the table.
       for (size_t i = 0; i < tables; ++i) PutU32(f, cmap + 4 + 8 * i + 4, 0x00FFFFF0);
     },
     "character map"},
    {"an em of 0 units", [](std::string& f) { PutU16(f, U32(f, Record(f, "head") + 8) + 18, 0); },
     "em is 0 units"},
    {"more glyphs than metrics",
     [](std::string& f) { PutU16(f, U32(f, Record(f, "maxp") + 8) + 4, 0xFFFF); },
     "past the end of the hmtx table"},
};

TEST(FontFace, DamagedTablesAreRefusedWithWhatIsWrong) {
  const std::string font = ReadFileBytes(FONTS / "DejaVuSans.ttf");
  for (const Damage& damage : DAMAGES) {
    SCOPED_TRACE(damage.what);
    // A fresh copy for each case keeps one damage from hiding the next.
    std::string bytes = font;
    damage.apply(bytes);
    render::FontFace face;
    EXPECT_FALSE(face.Load(bytes));
    EXPECT_NE(face.Error().find(damage.error), std::string::npos) << face.Error();
  }
}

// Moves where `glyph`'s outline starts far past the glyf table.
void DamageGlyph(std::string& font, int glyph) {
  const size_t loca = U32(font, Record(font, "loca") + 8);
  // Byte 51 of head is the low byte of the loca format: 1 means 32-bit offsets, 0 means 16-bit
  // ones that count in units of two bytes. In the short form 0xFFF0 therefore points to 65520 * 2
  // = 131040. A loca entry also marks where the preceding glyph ends, so that neighbour is no good
  // for checking that other glyphs still draw.
  const bool wide = font[U32(font, Record(font, "head") + 8) + 51] == 1;
  if (wide)
    PutU32(font, loca + 4 * glyph, 0x7FFFFFF0);
  else
    PutU16(font, loca + 2 * glyph, 0xFFF0);
}

TEST(FontFace, ADamagedGlyphIsDrawnAsNothingOnceNamedAndTheRestDraws) {
  std::string bytes = ReadFileBytes(FONTS / "DejaVuSans.ttf");
  render::FontFace intact;
  ASSERT_TRUE(intact.Load(bytes));
  const int e = intact.GlyphIndex(U'e'), eAcute = intact.GlyphIndex(U'\u00e9');
  const float scale = intact.Scale(40);
  ASSERT_GT(intact.Rasterise(eAcute, scale).width, 0) << "é is drawn from e and an accent";
  // The glyph numbers, the scale and the proof that é draws were taken from the intact face before
  // its bytes are patched.
  DamageGlyph(bytes, e);
  render::FontFace face;
  ASSERT_TRUE(face.Load(bytes)) << "outlines are checked when drawn: " << face.Error();
  const std::string why = "glyph " + std::to_string(e) + " lies outside the glyf table";
  // The composite first: its part is found damaged while both are being walked.
  for (int glyph : {eAcute, e, eAcute}) {
    SCOPED_TRACE(glyph);
    const render::GlyphBitmap bitmap = face.Rasterise(glyph, scale);
    EXPECT_EQ(bitmap.width, 0);
    EXPECT_TRUE(bitmap.coverage.empty());
  }
  // Three draws leave two lines: é and e are each reported at their first draw, and the second é
  // adds nothing. Both lines give the number of e, since that is the outline at fault.
  EXPECT_EQ(face.TakeDamage(), (std::vector<std::string>{why, why}))
      << "one line for each damaged glyph, é naming its part";
  // Taking the damage empties the list, so a caller that logs it does not repeat a line.
  EXPECT_TRUE(face.TakeDamage().empty());
  EXPECT_GT(face.Rasterise(face.GlyphIndex(U'A'), scale).width, 10);
  EXPECT_EQ(face.Rasterise(1 << 20, scale).width, 0) << "no such glyph";
}

TEST(FontCache, ADamagedFontIsOneLineAndItsTextIsNotDrawn) {
  TempFolder temp;
  const fs::path root = temp.Path();
  fs::create_directory(root / "fonts");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the cache reads it. Binary mode keeps the bytes from being translated.
  std::ofstream(root / render::FontCache::REGULAR_FONT, std::ios::binary)
      << ReadFileBytes(FONTS / "DejaVuSans.ttf").substr(0, 10000);
  fs::copy_file(FONTS / "DejaVuSans-Bold.ttf", root / render::FontCache::BOLD_FONT);
  engine::ResourceStore assets(root.string());
  engine::Log log;
  render::FontCache fonts(assets, log);
  // The line is there before an atlas has been asked for: table damage is found while the cache is
  // constructed.
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_NE(log.Lines()[0].find((root / render::FontCache::REGULAR_FONT).string()),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_EQ(fonts.Atlas(false, 24), nullptr);
  EXPECT_NE(fonts.Atlas(true, 24), nullptr) << "the good font still draws";
}

TEST(FontCache, ADamagedGlyphIsOneLineNamingTheFontWhenFirstDrawn) {
  TempFolder temp;
  const fs::path root = temp.Path();
  fs::create_directory(root / "fonts");
  std::string regular = ReadFileBytes(FONTS / "DejaVuSans.ttf");
  render::FontFace intact;
  ASSERT_TRUE(intact.Load(regular));
  DamageGlyph(regular, intact.GlyphIndex(U'x'));
  std::ofstream(root / render::FontCache::REGULAR_FONT, std::ios::binary) << regular;
  fs::copy_file(FONTS / "DejaVuSans-Bold.ttf", root / render::FontCache::BOLD_FONT);
  engine::ResourceStore assets(root.string());
  engine::Log log;
  render::FontCache fonts(assets, log);
  // The outline is not looked at during construction, so the log is still empty here.
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
  // A second size means another atlas that has to draw x again, yet the log must still hold a
  // single line after both.
  for (int size : {24, 30}) {
    render::GlyphAtlas* atlas = fonts.Atlas(false, size);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Get(U'x').width, 0);
    EXPECT_GT(atlas->Get(U'y').width, 0);
    fonts.EndFrame();
  }
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_NE(log.Lines()[0].find((root / render::FontCache::REGULAR_FONT).string()),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("lies outside the glyf table"), std::string::npos)
      << log.Lines()[0];
}

}  // namespace
