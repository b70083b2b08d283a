// Places the glyphs of a Text in its rect: UTF-8 decoded, lines broken at '\n' and wrapped at
// spaces to the rect's width, each line aligned, the block centred vertically, every glyph on
// whole pixels so it shows exactly as rasterised.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets.h"
#include "render/font_cache.h"
#include "render/glyph_atlas.h"
#include "render/pixel_rect.h"

namespace render {

struct PlacedGlyph {
  const Glyph* glyph;
  float x, y;  // top-left of the glyph's bitmap
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels
  // The block of lines, in pixels: its widest line and its height from the first line's ascent
  // to the last line's descent.
  float width = 0, height = 0;
  int lines = 0;
  // Where a caret before byte `caretByte` goes (the end when it is past the text).
  float caretX = 0, caretTop = 0, caretBottom = 0;
};

// The whole-pixel size `text` is drawn at on `canvas`: its fontSize grown by the canvas's text
// scale, in screen pixels.
int TextPixelSize(const engine::Text& text, const engine::Canvas& canvas);

// The pixel size `text` is drawn at in `rect` (pixels): TextPixelSize, made smaller for a text
// that fits its rect until its lines (or those of its fitAs) fit there, though never below
// 90 % of its size at 100 % (what rounding to whole pixels can add on a small screen).
int FittedPixelSize(FontCache& fonts, const engine::Text& text, const engine::Canvas& canvas,
                    const PixelRect& rect);

// `oneLine`: no wrapping; a line wider than the rect is cut and ends in "…".
void LayoutText(GlyphAtlas& atlas, std::string_view text, const PixelRect& rect,
                engine::TextAlign align, size_t caretByte, TextLayout& out, bool oneLine = false);

}  // namespace render
