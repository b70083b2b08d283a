// GlyphAtlas:
// - glyph from the primary face, else the fallback, else the primary's missing box
// - shelf placement with 1 px gaps on square pages sized to the pixel size; a full page starts
//   a new one, a glyph larger than a page is not drawn
// - a page keeps and uploads only the rows its shelves reach: its texture is allocated empty and
//   the rows below the last shelf, which no glyph's box reaches, are never written (a start
//   wrote and uploaded 4 to 16 MB of empty pages for its first few words)
// - coverage stored as white with alpha, so one UI shader tints images and text alike
// - upload of the rows that changed, one call per page
#include "render/glyph_atlas.h"

#include <algorithm>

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
