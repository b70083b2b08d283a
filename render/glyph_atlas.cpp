// GlyphAtlas:
// - glyph from the primary face, else the fallback, else the primary's missing box
// - shelf placement with 1 px gaps on square pages sized to the pixel size; a full page starts
//   a new one, a glyph larger than a page is not drawn
// - a page keeps and uploads only the rows its shelves reach: its texture is allocated empty and
//   the rows below the last shelf, which no glyph's box reaches, are never written (a start
//   wrote and uploaded 4 to 16 MB of empty pages for its first few words)
// - an outline glyph per glyph, rim width and opacity, made from the glyph's coverage on its
//   page: 1 - product of (1 - opacity × coverage) over the eight offsets, rounded once to 8
//   bits, which is what the eight copies blended one over another leave
// - coverage stored as white with alpha, so one UI shader tints images and text alike
// - upload of the rows that changed, one call per page
#include "render/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr int GAP = 1;

int PageSizeFor(int pixelSize) {
  int size = 256;
  while (size < pixelSize * 10 && size < 2048) size *= 2;
  return size;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const FontFace& primary, const FontFace* fallback, int pixelSize,
                       bool keepsPixels)
    : primary_(primary),
      fallback_(fallback),
      pixelSize_(pixelSize),
      pageSize_(PageSizeFor(pixelSize)),
      keepsPixels_(keepsPixels) {
  primary_.VerticalMetrics(primary_.Scale(pixelSize_), ascent_, descent_, lineGap_);
}

const Glyph& GlyphAtlas::Get(char32_t codePoint) {
  auto it = glyphs_.find(codePoint);
  if (it == glyphs_.end()) it = glyphs_.emplace(codePoint, Make(codePoint)).first;
  return it->second;
}

Glyph GlyphAtlas::Make(char32_t codePoint) {
  Glyph glyph;
  glyph.face = &primary_;
  glyph.index = primary_.GlyphIndex(codePoint);
  if (glyph.index == 0 && fallback_ && fallback_->Loaded()) {
    if (int other = fallback_->GlyphIndex(codePoint)) {
      glyph.face = fallback_;
      glyph.index = other;
    }
  }
  float scale = glyph.face->Scale(pixelSize_);
  glyph.advance = glyph.face->Advance(glyph.index, scale);
  GlyphBitmap bitmap = glyph.face->Rasterise(glyph.index, scale);
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  if (keepsPixels_ && !bitmap.coverage.empty()) Place(bitmap, glyph);
  return glyph;
}

const Glyph& GlyphAtlas::Outline(const Glyph& glyph, int rim, int opacity) {
  const std::tuple key{&glyph, rim, opacity};
  auto it = outlines_.find(key);
  if (it == outlines_.end()) it = outlines_.emplace(key, MakeOutline(glyph, rim, opacity)).first;
  return it->second;
}

Glyph GlyphAtlas::MakeOutline(const Glyph& glyph, int rim, int opacity) {
  Glyph outline = glyph;
  outline.page = -1;
  outline.left = glyph.left - rim;
  outline.top = glyph.top - rim;
  outline.width = glyph.width + 2 * rim;
  outline.height = glyph.height + 2 * rim;
  if (glyph.page < 0 || rim <= 0) return outline;
  // Read the glyph's coverage before placing the rim: placing may grow the page it lies on.
  const Page& page = *pages_[glyph.page];
  const int x0 = static_cast<int>(glyph.u0 * pageSize_),
            y0 = static_cast<int>(glyph.v0 * pageSize_);
  const float alpha = std::clamp(opacity, 0, 255) / (255.f * 255.f);
  auto clear = [&](int x, int y) {  // what one copy leaves showing at its pixel (x, y)
    if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 1.f;
    return 1.f - alpha * page.pixels[static_cast<size_t>(y0 + y) * pageSize_ + x0 + x].a;
  };
  GlyphBitmap bitmap;
  bitmap.left = outline.left;
  bitmap.top = outline.top;
  bitmap.width = outline.width;
  bitmap.height = outline.height;
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      float through = 1;  // how much of what lies beneath the eight copies leave showing
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx != 0 || dy != 0) through *= clear(x - rim - dx * rim, y - rim - dy * rim);
      bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x] =
          static_cast<unsigned char>(std::lround((1 - through) * 255));
    }
  Place(bitmap, outline);
  return outline;
}

float GlyphAtlas::Kerning(const Glyph& left, const Glyph& right) const {
  if (left.face != right.face) return 0;
  return left.face->Kerning(left.index, right.index, left.face->Scale(pixelSize_));
}

bool GlyphAtlas::PlaceOn(Page& page, int width, int height, int& x, int& y) {
  if (page.shelfX + width > pageSize_) {
    page.shelfY += page.shelfHeight;
    page.shelfX = page.shelfHeight = 0;
  }
  if (page.shelfY + height > pageSize_) return false;
  x = page.shelfX;
  y = page.shelfY;
  page.shelfX += width;
  page.shelfHeight = std::max(page.shelfHeight, height);
  const size_t rows = static_cast<size_t>(y + height) * pageSize_;
  if (page.pixels.size() < rows) page.pixels.resize(rows, {255, 255, 255, 0});
  return true;
}

bool GlyphAtlas::Place(const GlyphBitmap& bitmap, Glyph& glyph) {
  int w = bitmap.width + GAP, h = bitmap.height + GAP;
  if (w > pageSize_ || h > pageSize_) return false;
  int x = 0, y = 0;
  if (pages_.empty() || !PlaceOn(*pages_.back(), w, h, x, y)) {
    auto page = std::make_unique<Page>();
    page->texture.Create();  // quads name it before Upload() gives it pixels
    pages_.push_back(std::move(page));
    PlaceOn(*pages_.back(), w, h, x, y);
  }
  Page& page = *pages_.back();
  for (int row = 0; row < bitmap.height; ++row)
    for (int col = 0; col < bitmap.width; ++col)
      page.pixels[static_cast<size_t>(y + row) * pageSize_ + x + col].a =
          bitmap.coverage[static_cast<size_t>(row) * bitmap.width + col];
  page.dirtyFrom = page.dirtyTo > page.dirtyFrom ? std::min(page.dirtyFrom, y) : y;
  // Its gap row too: the texture holds only the rows sent to it.
  page.dirtyTo = std::max(page.dirtyTo, y + h);
  glyph.page = static_cast<int>(pages_.size()) - 1;
  float size = static_cast<float>(pageSize_);
  glyph.u0 = x / size;
  glyph.v0 = y / size;
  glyph.u1 = (x + bitmap.width) / size;
  glyph.v1 = (y + bitmap.height) / size;
  return true;
}

void GlyphAtlas::Upload(FrameStats& stats) {
  for (auto& page : pages_) {
    if (page->dirtyTo <= page->dirtyFrom) continue;
    if (!page->allocated) {
      page->texture.Upload(pageSize_, pageSize_, nullptr, engine::FilterMode::Point);
      page->allocated = true;
      page->dirtyFrom = 0;  // every row kept so far, the gaps between the glyphs too
      page->dirtyTo = static_cast<int>(page->pixels.size() / pageSize_);
    }
    const engine::Color32* rows =
        page->pixels.data() + static_cast<size_t>(page->dirtyFrom) * pageSize_;
    page->texture.UploadBlock(0, page->dirtyFrom, pageSize_, page->dirtyTo - page->dirtyFrom, rows);
    page->dirtyFrom = page->dirtyTo = 0;
    ++stats.textureUploads;
  }
}

}  // namespace render
