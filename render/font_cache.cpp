// FontCache: loads both faces once (a missing one is one line in the engine log, and text in it is
// not drawn), each falling back on the other for code points it lacks; a glyph found damaged when
// first drawn is a line at the end of that frame; keeps at most MAX_ATLASES sizes, dropping the
// least recently drawn.
#include "render/font_cache.h"

namespace render {

namespace {

constexpr size_t MAX_ATLASES = 24;

void LoadFace(FontFace& face, engine::ResourceStore& assets, const char* path, engine::Log& log) {
  std::string error;
  std::string bytes = assets.ReadFile(path, &error);
  if (error.empty() && face.Load(std::move(bytes))) return;
  if (error.empty()) error = assets.Root() + "/" + path + ": " + face.Error();
  log.Write("render: cannot use the font " + error + "; text in it is not drawn");
}

}  // namespace

FontCache::FontCache(engine::ResourceStore& assets, engine::Log& log, bool keepsPixels)
    : assets_(assets), log_(log), keepsPixels_(keepsPixels) {
  LoadFace(regular_, assets, REGULAR_FONT, log);
  LoadFace(bold_, assets, BOLD_FONT, log);
}

GlyphAtlas* FontCache::Atlas(bool bold, int pixelSize) {
  if (bold && !bold_.Loaded()) bold = false;
  const FontFace& primary = bold ? bold_ : regular_;
  if (!primary.Loaded()) return nullptr;
  Entry& entry = atlases_[{bold, pixelSize}];
  if (!entry.atlas)
    entry.atlas =
        std::make_unique<GlyphAtlas>(primary, bold ? &regular_ : &bold_, pixelSize, keepsPixels_);
  entry.lastUsed = frame_;
  return entry.atlas.get();
}

void FontCache::Upload(FrameStats& stats) {
  for (auto& [key, entry] : atlases_)
    if (entry.lastUsed == frame_) entry.atlas->Upload(stats);
}

void FontCache::ReportDamage(const FontFace& face, const char* path) {
  for (const std::string& damage : face.TakeDamage())
    log_.Write("render: the font " + assets_.Root() + "/" + path + " is damaged: " + damage +
               "; that glyph is not drawn");
}

void FontCache::EndFrame() {
  ReportDamage(regular_, REGULAR_FONT);
  ReportDamage(bold_, BOLD_FONT);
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
