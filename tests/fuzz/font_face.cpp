// Fuzz target: bytes loaded as a font; when the checks accept them, every call the renderer
// makes (glyph lookup over a spread of code points, metrics, kerning, rasterising), and the
// first glyphs rasterised by number, since outlines are checked only when first drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/font_face.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  render::FontFace face;
  if (!face.Load(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  const float scale = face.Scale(24);
  float ascent = 0, descent = 0, gap = 0;
  face.VerticalMetrics(scale, ascent, descent, gap);
  int previous = 0;
  for (char32_t c : U"AVa\u00e9\u2190\u2713\U0001F3AE\uFFFD ") {
    const int glyph = face.GlyphIndex(c);
    face.Advance(glyph, scale);
    face.Kerning(previous, glyph, scale);
    face.Rasterise(glyph, scale);
    previous = glyph;
  }
  for (int glyph = 0; glyph < 64; ++glyph) face.Rasterise(glyph, scale);
  return 0;
}
