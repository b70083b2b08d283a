// One TrueType font as stb_truetype reads it: the file's bytes kept alive beside the parsed
// tables, glyph lookup, metrics and rasterising at any pixel size. The bytes are checked before
// stb sees them (render/truetype_check.h), so a damaged file is refused instead of read past; a
// glyph's outline is checked before it is first drawn, and a damaged one is drawn as nothing.
#pragma once

#include <stb/stb_truetype.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/truetype_check.h"

namespace render {

struct GlyphBitmap {
  int left = 0, top = 0;  // offset of the bitmap from the pen on the baseline, y down
  int width = 0, height = 0;
  std::vector<unsigned char> coverage;  // top row first
};

class FontFace {
 public:
  FontFace() = default;
  // The parsed tables point into the bytes, so a face stays where it was loaded.
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // False, with Error() saying why, when the bytes are not a font stb_truetype can read safely.
  bool Load(std::string bytes);
  bool Loaded() const { return loaded_; }
  const std::string& Error() const { return error_; }

  // 0 (the font's "missing" box) when the font has no glyph for it.
  int GlyphIndex(char32_t codePoint) const;
  // Pixels per font unit that make the em `pixelSize` pixels tall.
  float Scale(int pixelSize) const;
  void VerticalMetrics(float scale, float& ascent, float& descent, float& lineGap) const;
  float Advance(int glyph, float scale) const;
  float Kerning(int left, int right, float scale) const;
  // Empty when the glyph's box is wider or taller than MAX_GLYPH_SIDE (no atlas page holds it),
  // or when its outline is damaged (TakeDamage() then says how).
  GlyphBitmap Rasterise(int glyph, float scale) const;
  // What is wrong with each glyph found damaged since the last call, one text a glyph.
  std::vector<std::string> TakeDamage() const { return std::exchange(damage_, {}); }

  static constexpr int MAX_GLYPH_SIDE = 2048;

 private:
  std::string bytes_;
  stbtt_fontinfo info_{};
  int glyphCount_ = 0;
  bool loaded_ = false;
  std::string error_;
  // Rasterising a glyph checks it first; the check remembers each verdict.
  mutable TrueTypeCheck check_;
  mutable std::vector<std::string> damage_;
  mutable std::set<int> damaged_;  // glyphs whose damage was put in damage_ once
};

}  // namespace render
