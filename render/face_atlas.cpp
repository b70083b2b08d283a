// FaceAtlas:
// - packs when the list of face images changes (1 px border per slot)
// - copies a face when it was never copied or its revision moved on
// - fills each border by extending the face's edge pixels, corners included, a row at a time
#include "render/face_atlas.h"

#include <algorithm>
#include <cstring>

namespace render {

namespace {

constexpr int PADDING = 1;  // Copy sets one border pixel each side
constexpr engine::Color32 WHITE{255, 255, 255, 255};

}  // namespace

bool FaceAtlas::SameFaces(const std::vector<std::shared_ptr<engine::Texture>>& faces) const {
  if (faces.size() != faces_.size()) return false;
  for (size_t i = 0; i < faces.size(); ++i) {
    const Face& f = faces_[i];
    const engine::Texture* t = faces[i].get();
    if (t != f.raw || (t && f.texture.expired())) return false;
    if (t && (t->Width() != f.width || t->Height() != f.height)) return false;
  }
  return true;
}

void FaceAtlas::Layout(const std::vector<std::shared_ptr<engine::Texture>>& faces) {
  faces_.assign(faces.size(), {});
  std::vector<PackSize> sizes(faces.size());
  for (size_t i = 0; i < faces.size(); ++i) {
    Face& f = faces_[i];
    f.texture = faces[i];
    f.raw = faces[i].get();
    if (f.raw) {
      f.width = f.raw->Width();
      f.height = f.raw->Height();
    }
    sizes[i] = {f.width, f.height};
  }
  PackResult packed = PackShelves(sizes, PADDING);
  for (size_t i = 0; i < faces.size(); ++i) faces_[i].slot = packed.slots[i];
  width_ = packed.width;
  height_ = packed.height;
  pixels_.assign(static_cast<size_t>(width_) * height_, engine::Color32{});
}

FaceAtlas::Change FaceAtlas::Update(const std::vector<std::shared_ptr<engine::Texture>>& faces) {
  Change change = Change::None;
  if (!SameFaces(faces)) {
    Layout(faces);
    change = Change::Layout;
  }
  for (size_t i = 0; i < faces.size(); ++i) {
    Face& f = faces_[i];
    const engine::Texture* t = faces[i].get();
    uint64_t revision = t ? t->Revision() : 0;
    if (f.copied && f.revision == revision) continue;
    Copy(f, t);
    f.copied = true;
    f.revision = revision;
    if (change == Change::None) change = Change::Pixels;
  }
  return change;
}

// Row by row: each row copied whole, its border pixels set from its ends, then the border rows
// copied from the first and last rows, corners and all.
void FaceAtlas::Copy(const Face& face, const engine::Texture* texture) {
  const int w = face.width, h = face.height;
  const size_t span = static_cast<size_t>(w + 2 * PADDING);
  auto row = [&](int y) {
    return pixels_.data() + static_cast<size_t>(face.slot.y + y) * width_ + face.slot.x;
  };
  for (int y = 0; y < h; ++y) {
    engine::Color32* to = row(y);
    if (texture) {
      const engine::Color32* from = texture->Pixels().data() + static_cast<size_t>(y) * w;
      std::memcpy(to, from, static_cast<size_t>(w) * sizeof(engine::Color32));
    } else {
      std::fill(to, to + w, WHITE);
    }
    to[-1] = to[0];
    to[w] = to[w - 1];
  }
  std::memcpy(row(-1) - PADDING, row(0) - PADDING, span * sizeof(engine::Color32));
  std::memcpy(row(h) - PADDING, row(h - 1) - PADDING, span * sizeof(engine::Color32));
}

UvRect FaceAtlas::Uv(size_t face) const {
  const Face& f = faces_[face];
  float sx = 1.f / width_, sy = 1.f / height_;
  return {f.slot.x * sx, f.slot.y * sy, (f.slot.x + f.width) * sx, (f.slot.y + f.height) * sy};
}

bool FaceAtlas::Expired() const {
  for (const Face& f : faces_)
    if (f.raw && f.texture.expired()) return true;
  return false;
}

}  // namespace render
