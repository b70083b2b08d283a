// FontFace: a thin owner of stb_truetype state; kerning through stb's kern and GPOS support.
#include "render/font_face.h"

namespace render {

bool FontFace::Load(std::string bytes) {
  bytes_ = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
  loaded_ = offset >= 0 && stbtt_InitFont(&info_, data, offset) != 0;
  return loaded_;
}

int FontFace::GlyphIndex(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&info_, static_cast<int>(codePoint));
}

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
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.left = x0;
  out.top = y0;
  out.width = x1 - x0;
  out.height = y1 - y0;
  if (out.width <= 0 || out.height <= 0) return out;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  stbtt_MakeGlyphBitmap(&info_, out.coverage.data(), out.width, out.height, out.width, scale, scale,
                        glyph);
  return out;
}

}  // namespace render
