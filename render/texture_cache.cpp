// TextureCache: keyed by image address and checked against a weak reference, so an address that
// a new image reuses never shows the old pixels; idle copies go after a few seconds of frames.
#include "render/texture_cache.h"

namespace render {

namespace {

constexpr uint64_t IDLE_FRAMES = 600;

}  // namespace

GLuint TextureCache::Get(const std::shared_ptr<engine::Texture>& image, FrameStats& stats) {
  auto [it, fresh] = entries_.try_emplace(image.get());
  Entry& e = it->second;
  bool stale =
      fresh || e.image.expired() || e.revision != image->Revision() || e.filter != image->Filter();
  if (stale) {
    e.image = image;
    e.revision = image->Revision();
    e.filter = image->Filter();
    e.gl.Upload(image->Width(), image->Height(), image->Pixels().data(), e.filter);
    ++stats.textureUploads;
  }
  e.lastUsed = frame_;
  return e.gl.Name();
}

void TextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    bool idle = frame_ - it->second.lastUsed > IDLE_FRAMES;
    it = it->second.image.expired() || idle ? entries_.erase(it) : std::next(it);
  }
  ++frame_;
}

}  // namespace render
