// FontCache: loads both faces once (a missing one is reported on stderr once, and text in it is
// not drawn), each falling back on the other for code points it lacks; keeps at most
// MAX_ATLASES sizes, dropping the least recently drawn.
#include "render/font_cache.h"

#include <cstdio>

namespace render {

namespace {

constexpr size_t MAX_ATLASES = 24;

void LoadFace(FontFace& face, engine::ResourceStore& assets, const char* path) {
  if (face.Load(assets.ReadFile(path))) return;
  std::fprintf(stderr, "render: cannot read the font %s/%s; text in it is not drawn\n",
               assets.Root().c_str(), path);
}

}  // namespace

FontCache::FontCache(engine::ResourceStore& assets) {
  LoadFace(regular_, assets, REGULAR_FONT);
  LoadFace(bold_, assets, BOLD_FONT);
}

GlyphAtlas* FontCache::Atlas(bool bold, int pixelSize) {
  if (bold && !bold_.Loaded()) bold = false;
  const FontFace& primary = bold ? bold_ : regular_;
  if (!primary.Loaded()) return nullptr;
  Entry& entry = atlases_[{bold, pixelSize}];
  if (!entry.atlas)
    entry.atlas = std::make_unique<GlyphAtlas>(primary, bold ? &regular_ : &bold_, pixelSize);
  entry.lastUsed = frame_;
  return entry.atlas.get();
}

void FontCache::Upload(FrameStats& stats) {
  for (auto& [key, entry] : atlases_)
    if (entry.lastUsed == frame_) entry.atlas->Upload(stats);
}

void FontCache::EndFrame() {
  while (atlases_.size() > MAX_ATLASES) {
    auto oldest = atlases_.begin();
    for (auto it = atlases_.begin(); it != atlases_.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest->second.lastUsed == frame_) break;  // all drawn this frame: keep them
    atlases_.erase(oldest);
  }
  ++frame_;
}

}  // namespace render
