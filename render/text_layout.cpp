// LayoutText: greedy wrapping (a word longer than the line stays whole and overflows), trailing
// spaces ignored when aligning, kerning within a line, caret on the line that holds its byte.
// The decoded text and its lines go to lists kept from one layout to the next, so a text that
// changes (a page's labels) lays out without allocating.
#include "render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/utf8.h"

namespace render {

namespace {

struct Item {
  char32_t codePoint;
  size_t byte;
  const Glyph* glyph;
};

struct Line {
  size_t begin, end;  // items; `end` excludes the break
};

void Decode(GlyphAtlas& atlas, std::string_view text, std::vector<Item>& items) {
  items.clear();
  for (size_t at = 0; at < text.size();) {
    size_t byte = at;
    char32_t cp = engine::NextCodePoint(text, at);
    items.push_back({cp, byte, cp == '\n' ? nullptr : &atlas.Get(cp == '\t' ? ' ' : cp)});
  }
}

// Pen position after items [begin, end) of one line; `visible` stops before trailing spaces.
float PenAfter(const GlyphAtlas& atlas, const std::vector<Item>& items, size_t begin, size_t end,
               bool visible) {
  if (visible)
    while (end > begin && items[end - 1].codePoint == ' ') --end;
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    if (i > begin) pen += atlas.Kerning(*items[i - 1].glyph, *items[i].glyph);
    pen += items[i].glyph->advance;
  }
  return pen;
}

void BreakLines(const GlyphAtlas& atlas, const std::vector<Item>& items, float maxWidth,
                std::vector<Line>& lines) {
  lines.clear();
  size_t begin = 0, lastSpace = 0;
  bool haveSpace = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].codePoint == '\n') {
      lines.push_back({begin, i});
      begin = i + 1;
      haveSpace = false;
    } else if (items[i].codePoint == ' ') {
      lastSpace = i;
      haveSpace = true;
    } else if (haveSpace && maxWidth > 0 && PenAfter(atlas, items, begin, i + 1, true) > maxWidth) {
      lines.push_back({begin, lastSpace});
      begin = lastSpace + 1;
      haveSpace = false;
    }
  }
  lines.push_back({begin, items.size()});
}

size_t ByteOf(const std::vector<Item>& items, size_t item, size_t textSize) {
  return item < items.size() ? items[item].byte : textSize;
}

float LineStart(float width, const PixelRect& rect, engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return rect.x;
    case engine::TextAlign::Right:
      return rect.x + rect.w - width;
    case engine::TextAlign::Center:
      break;
  }
  return rect.x + (rect.w - width) / 2;
}

void PlaceGlyphs(const GlyphAtlas& atlas, const std::vector<Item>& items, const Line& line,
                 float start, float baseline, TextLayout& out) {
  float pen = 0;
  for (size_t i = line.begin; i < line.end; ++i) {
    const Glyph& g = *items[i].glyph;
    if (i > line.begin) pen += atlas.Kerning(*items[i - 1].glyph, g);
    if (g.page >= 0) out.glyphs.push_back({&g, start + std::round(pen) + g.left, baseline + g.top});
    pen += g.advance;
  }
}

void PlaceCaret(const GlyphAtlas& atlas, const std::vector<Item>& items, const Line& line,
                size_t caretByte, float start, float baseline, TextLayout& out) {
  size_t end = line.begin;
  while (end < line.end && items[end].byte < caretByte) ++end;
  out.caretX = start + std::round(PenAfter(atlas, items, line.begin, end, false));
  out.caretTop = baseline - std::round(atlas.Ascent());
  out.caretBottom = baseline - std::round(atlas.Descent());
}

// Drops code points from the end of a one-line text until it and "…" fit in `width`.
void CutToWidth(GlyphAtlas& atlas, std::vector<Item>& items, float width, size_t textSize) {
  for (Item& item : items)
    if (item.codePoint == '\n') item = {' ', item.byte, &atlas.Get(' ')};
  if (PenAfter(atlas, items, 0, items.size(), true) <= width) return;
  const Item ellipsis{U'…', textSize, &atlas.Get(U'…')};
  while (!items.empty()) {
    items.push_back(ellipsis);
    const bool fits = PenAfter(atlas, items, 0, items.size(), true) <= width;
    items.pop_back();
    if (fits) break;
    items.pop_back();
  }
  while (!items.empty() && items.back().codePoint == ' ') items.pop_back();
  items.push_back(ellipsis);
}

}  // namespace

int TextPixelSize(const engine::Text& text, const engine::Canvas& canvas) {
  const float size = text.fontSize * canvas.textScale * canvas.Scale();
  return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

constexpr float FIT_MARGIN = 0.06f;  // of the rect's width, on either side

int FittedPixelSize(FontCache& fonts, const engine::Text& text, const engine::Canvas& canvas,
                    const PixelRect& rect) {
  int size = TextPixelSize(text, canvas);
  if (!text.fitToRect) return size;
  // Below its size at 100 % only by what rounding to whole pixels on a small screen can add.
  const int least = std::max(1, static_cast<int>(text.fontSize * canvas.Scale() * 0.9f));
  const int built =
      std::clamp(static_cast<int>(std::lround(text.fontSize * canvas.Scale())), 1, 512);
  thread_local TextLayout trial;
  // A one-line text is tried whole, so that growing never cuts it.
  const PixelRect area{rect.x, rect.y, text.oneLine ? 1e6f : rect.w, rect.h};
  const std::string_view fitted = text.fitAs.empty() ? text.text : text.fitAs;
  // Grown, it keeps to as many lines as it has at 100 %: a label does not break up to fit.
  int lines = 0;
  GlyphAtlas* atBuilt = size > built ? fonts.Atlas(text.bold, built) : nullptr;
  if (GlyphAtlas* atlas = atBuilt) {
    LayoutText(*atlas, fitted, area, text.align, 0, trial);
    lines = trial.lines;
  }
  while (size > least) {
    GlyphAtlas* atlas = fonts.Atlas(text.bold, size);
    if (!atlas) return size;
    LayoutText(*atlas, fitted, area, text.align, 0, trial);
    // Grown, a text keeps a margin on either side, as texts built for their rects have.
    const float room = size > built ? rect.w * (1 - 2 * FIT_MARGIN) : rect.w;
    if (trial.width <= room && trial.height <= rect.h && (size <= built || trial.lines <= lines))
      break;
    // Lines shrink with the size about in proportion; a step of one pixel ends it where they
    // do not.
    float ratio = std::min(room / trial.width, rect.h / trial.height);
    if (size > built && trial.lines > lines) {
      // Wrapped onto more lines than at 100 %, its height says nothing of the size that fits
      // (taken as it is, it falls straight back to 100 %): a one-line text's width on one line
      // does; a longer one steps a pixel at a time.
      ratio = 1;
      if (lines == 1) {
        LayoutText(*atlas, fitted, {rect.x, rect.y, 1e6f, rect.h}, text.align, 0, trial);
        ratio = std::min(room / trial.width, rect.h / trial.height);
      }
    }
    const int smaller = std::max(least, std::min(size - 1, static_cast<int>(size * ratio)));
    // The size at 100 % is tried before any below it.
    size = size > built ? std::max(smaller, built) : smaller;
  }
  return size;
}

void LayoutText(GlyphAtlas& atlas, std::string_view text, const PixelRect& rect,
                engine::TextAlign align, size_t caretByte, TextLayout& out, bool oneLine) {
  out.glyphs.clear();
  thread_local std::vector<Item> items;
  thread_local std::vector<Line> lines;
  Decode(atlas, text, items);
  if (oneLine) CutToWidth(atlas, items, rect.w, text.size());
  BreakLines(atlas, items, oneLine ? 0 : rect.w, lines);
  float blockHeight = (lines.size() - 1) * atlas.LineHeight() + atlas.Ascent() - atlas.Descent();
  out.height = blockHeight;
  out.lines = static_cast<int>(lines.size());
  out.width = 0;
  float top = rect.y + (rect.h - blockHeight) / 2;
  bool caretPlaced = false;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    float baseline = std::round(top + atlas.Ascent() + n * atlas.LineHeight());
    float width = PenAfter(atlas, items, line.begin, line.end, true);
    out.width = std::max(out.width, width);
    float start = std::round(LineStart(width, rect, align));
    PlaceGlyphs(atlas, items, line, start, baseline, out);
    bool lastLine = n + 1 == lines.size();
    if (!caretPlaced && (lastLine || caretByte < ByteOf(items, lines[n + 1].begin, text.size()))) {
      PlaceCaret(atlas, items, line, caretByte, start, baseline, out);
      caretPlaced = true;
    }
  }
}

}  // namespace render
