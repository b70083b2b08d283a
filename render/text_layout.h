// Places the glyphs of a Text in its rect: UTF-8 decoded, lines broken at '\n' and wrapped at
// spaces to the rect's width, each line aligned, the block centred vertically, every glyph on
// whole pixels so it shows exactly as rasterised.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets.h"
#include "render/glyph_atlas.h"
#include "render/pixel_rect.h"

namespace render {

struct PlacedGlyph {
  const Glyph* glyph;
  float x, y;  // top-left of the glyph's bitmap
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels
  // Where a caret before byte `caretByte` goes (the end when it is past the text).
  float caretX = 0, caretTop = 0, caretBottom = 0;
};

// `oneLine`: no wrapping; a line wider than the rect is cut and ends in "…".
void LayoutText(GlyphAtlas& atlas, std::string_view text, const PixelRect& rect,
                engine::TextAlign align, size_t caretByte, TextLayout& out, bool oneLine = false);

}  // namespace render
