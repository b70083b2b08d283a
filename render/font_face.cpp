// FontFace: a thin owner of stb_truetype state; kerning through stb's kern and GPOS support.
// Glyph numbers handed to stb always come from GlyphIndex, which keeps them below the font's
// glyph count: stb's metrics lookup does not check them itself.
#include "render/font_face.h"

namespace render {

namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

}  // namespace

// The bytes are moved into bytes_ before stb sees them, because info_ keeps a pointer into that
// buffer; bytes_ must not change while the face is in use. The table check comes first, so a file
// that fails it never reaches stb.
bool FontFace::Load(std::string bytes) {
  bytes_ = std::move(bytes);
  loaded_ = false;
  damage_.clear();
  damaged_.clear();
  error_ = bytes_.empty() ? "the file is empty or cannot be read" : check_.Tables(bytes_);
  if (!error_.empty()) return false;
  auto* data = reinterpret_cast<unsigned char*>(bytes_.data());
  loaded_ = stbtt_InitFont(&info_, data, 0) != 0;
  if (!loaded_) error_ = "the rasteriser cannot read it";
  glyphCount_ = loaded_ ? info_.numGlyphs : 0;
  return loaded_;
}

// Returns 0 for a code point the font lacks, for one beyond Unicode's range and for a glyph number
// outside the font's count.
int FontFace::GlyphIndex(char32_t codePoint) const {
  if (codePoint > LAST_CODE_POINT) return 0;
  const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(codePoint));
  return glyph > 0 && glyph < glyphCount_ ? glyph : 0;
}

// The pixel size is that of the em square, not of ascent plus descent. With 2048 units to the em,
// 16 pixels give 1/128, so an advance of 1024 units is 8 pixels.
float FontFace::Scale(int pixelSize) const {
  return stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixelSize));
}

void FontFace::VerticalMetrics(float scale, float& ascent, float& descent, float& lineGap) const {
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&info_, &a, &d, &g);
  ascent = a * scale;
  descent = d * scale;
  lineGap = g * scale;
}

float FontFace::Advance(int glyph, float scale) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
  return advance * scale;
}

float FontFace::Kerning(int left, int right, float scale) const {
  return stbtt_GetGlyphKernAdvance(&info_, left, right) * scale;
}

GlyphBitmap FontFace::Rasterise(int glyph, float scale) const {
  GlyphBitmap out;
  if (const std::string& damage = check_.Outline(glyph); !damage.empty()) {
    // A glyph already in damaged_ adds no second message, however often it is rasterised.
    if (damaged_.insert(glyph).second) damage_.push_back(damage);
    return out;
  }
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box is in pixels with y pointing down from the baseline, so `top` is negative for a glyph
  // that rises above it.
  stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.left = x0;
  out.top = y0;
  out.width = x1 - x0;
  out.height = y1 - y0;
  // A glyph without ink, such as a space, has an empty box; it and an oversized one come back with
  // no coverage and zero size.
  if (out.width <= 0 || out.height <= 0 || out.width > MAX_GLYPH_SIDE ||
      out.height > MAX_GLYPH_SIDE) {
    out.width = out.height = 0;
    return out;
  }
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  stbtt_MakeGlyphBitmap(&info_, out.coverage.data(), out.width, out.height, out.width, scale, scale,
                        glyph);
  return out;
}

}  // namespace render
