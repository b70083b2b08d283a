// The app's two fonts (regular and bold, from the assets) and a glyph atlas for each pixel size
// they are drawn at; sizes not drawn for a while are dropped when too many pile up (a window
// being resized passes through many).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "render/font_face.h"
#include "render/glyph_atlas.h"

namespace render {

class FontCache {
 public:
  static constexpr const char* REGULAR_FONT = "fonts/DejaVuSans.ttf";
  static constexpr const char* BOLD_FONT = "fonts/DejaVuSans-Bold.ttf";

  // A font that cannot be loaded is one line in `log`, and so is each damaged glyph drawn. A
  // cache that does not keep pixels makes atlases that only measure (GlyphAtlas), for layouts
  // made before any drawing.
  FontCache(engine::ResourceStore& assets, engine::Log& log, bool keepsPixels = true);

  // Null when the font could not be loaded. A missing bold font falls back to the regular one.
  GlyphAtlas* Atlas(bool bold, int pixelSize);
  void Upload(FrameStats& stats);
  void EndFrame();

 private:
  struct Entry {
    std::unique_ptr<GlyphAtlas> atlas;
    uint64_t lastUsed = 0;
  };

  void ReportDamage(const FontFace& face, const char* path);

  engine::ResourceStore& assets_;
  engine::Log& log_;
  FontFace regular_, bold_;
  std::map<std::pair<bool, int>, Entry> atlases_;
  uint64_t frame_ = 0;
  bool keepsPixels_;
};

}  // namespace render
