// The checks a TrueType file must pass before stb_truetype may read it. stb trusts every offset
// and count in the file, so a truncated or damaged font makes it read far outside the buffer; this
// walks every structure it reads for the calls FontFace makes (table directory, header, metrics,
// the character map it picks, kerning, and a glyph's outline before that glyph is drawn) and keeps
// each inside its table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace render {

inline constexpr size_t MAX_FONT_BYTES = 64u << 20;
// stb rasterises a composite glyph by recursing into its parts, and concatenates their points.
inline constexpr int MAX_COMPOSITE_DEPTH = 8;
inline constexpr long MAX_GLYPH_VERTICES = 1 << 17;

class TrueTypeCheck {
 public:
  TrueTypeCheck();
  ~TrueTypeCheck();
  TrueTypeCheck(const TrueTypeCheck&) = delete;
  TrueTypeCheck& operator=(const TrueTypeCheck&) = delete;

  // "" when the bytes are a TrueType font (glyf outlines) whose tables stb can read safely, else
  // what is wrong, in words for a log line ("the glyf table runs past the end of the file"). The
  // bytes are kept (not copied) for Outline().
  std::string Tables(std::string_view bytes);
  // "" when stb may draw `glyph` (its box, its outline and those of its parts), else what is
  // wrong ("glyph 18 lies outside the glyf table"). Each glyph is walked once, when first asked.
  const std::string& Outline(int glyph);

 private:
  class Checker;
  std::unique_ptr<Checker> checker_;
};

}  // namespace render
