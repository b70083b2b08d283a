// The glyphs of one font at one pixel size, rasterised the first time they are drawn and packed
// into fixed pages (one texture each), so text is crisp at any size and any code point the font
// has can be shown. Pages never move a glyph, so quads built earlier in a frame stay valid.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/color.h"
#include "render/font_face.h"
#include "render/gl_texture.h"
#include "render/renderer.h"

namespace render {

struct Glyph {
  const FontFace* face = nullptr;  // the face it came from: kerning needs both from one face
  int index = 0;
  float advance = 0;                             // pixels
  int left = 0, top = 0, width = 0, height = 0;  // bitmap box from the pen on the baseline
  int page = -1;                                 // -1: nothing to draw (a space)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;          // v0 is the bitmap's top row
};

class GlyphAtlas {
 public:
  // Code points `primary` lacks come from `fallback` when it has them. An atlas that does not
  // keep pixels only measures: its glyphs have their boxes and advances but no page.
  GlyphAtlas(const FontFace& primary, const FontFace* fallback, int pixelSize,
             bool keepsPixels = true);

  const Glyph& Get(char32_t codePoint);
  // The rim of `glyph` (one of this atlas's), `rim` whole pixels wide and `opacity` (0-255)
  // opaque, as a glyph of its own: its box is the glyph's grown by `rim` on every side, and its
  // coverage is what the glyph's eight copies `rim` pixels away (sideways, up, down and
  // diagonally), each that opaque, cover when blended over each other, so one quad drawn at full
  // alpha draws the whole rim. No page when the glyph has none.
  const Glyph& Outline(const Glyph& glyph, int rim, int opacity);
  float Kerning(const Glyph& left, const Glyph& right) const;
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative: below the baseline
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }

  // Copies the glyphs added since the last call to the pages' textures.
  void Upload(FrameStats& stats);
  GLuint PageTexture(int page) const { return pages_[page]->texture.Name(); }

 private:
  struct Page {
    std::vector<engine::Color32> pixels;  // top row first, as far as the shelves reach
    GlTexture texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int dirtyFrom = 0, dirtyTo = 0;  // rows not yet uploaded
    bool allocated = false;
  };

  Glyph Make(char32_t codePoint);
  Glyph MakeOutline(const Glyph& glyph, int rim, int opacity);
  bool Place(const GlyphBitmap& bitmap, Glyph& glyph);
  bool PlaceOn(Page& page, int width, int height, int& x, int& y);

  const FontFace& primary_;
  const FontFace* fallback_;
  int pixelSize_;
  int pageSize_;
  bool keepsPixels_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // By glyph, rim and opacity; node-based, so references stay valid.
  std::map<std::tuple<const Glyph*, int, int>, Glyph> outlines_;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace render
