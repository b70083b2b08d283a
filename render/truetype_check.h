// The checks a TrueType file must pass before stb_truetype may read it. stb trusts every offset
// and count in the file, so a truncated or damaged font makes it read far outside the buffer; this
// walks every structure it reads for the calls FontFace makes (table directory, header, metrics,
// the character map it picks, every glyph outline, kerning) and keeps each inside its table.
#pragma once

#include <string>
#include <string_view>

namespace render {

inline constexpr size_t MAX_FONT_BYTES = 64u << 20;
// stb rasterises a composite glyph by recursing into its parts, and concatenates their points.
inline constexpr int MAX_COMPOSITE_DEPTH = 8;
inline constexpr long MAX_GLYPH_VERTICES = 1 << 17;

// "" when the bytes are a TrueType font (glyf outlines) that stb can read safely, else what is
// wrong, in words for a log line ("the glyf table runs past the end of the file").
std::string CheckTrueType(std::string_view bytes);

}  // namespace render
