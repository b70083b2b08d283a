/*
 * Reads and writes pixel blocks of an engine texture through a shared handle. The whole-image
 * calls and the allocating ReadBlock go through the two span-based block calls, which have
 * ExpectBlock check the handle, the bounds and the buffer length before they touch a pixel. Writes
 * change the texture's own pixels, so other handles to it see them at once, while the renderer
 * needs an Upload afterwards.
 */
#include "skin_model/skin_image.h"

#include <algorithm>

#include "engine/expect.h"
#include "engine/png.h"

namespace skin_model {

SkinImage SkinImage::Create(int width, int height) {
  PW_EXPECT(width > 0 && height > 0, "SkinImage::Create(%d, %d)", width, height);
  return SkinImage(std::make_shared<engine::Texture>(width, height));
}

SkinImage SkinImage::LoadResource(engine::ResourceStore& store, std::string_view name,
                                  std::string* error) {
  const engine::ImageLookup& found = store.Image(name);
  if (!found.image && error) *error = found.error;
  return SkinImage(found.image);
}

void SkinImage::ExpectBlock(int x, int y, int w, int h, size_t count, const char* call) const {
  PW_EXPECT(texture_, "SkinImage::%s on no image", call);
  PW_EXPECT(x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= Width() && y + h <= Height() &&
                count == static_cast<size_t>(w) * h,
            "SkinImage::%s block (%d, %d, %d, %d) with %zu colours on a %d×%d image", call, x, y, w,
            h, count, Width(), Height());
}

void SkinImage::ReadBlock(int x, int y, int w, int h, std::span<engine::Color32> out) const {
  ExpectBlock(x, y, w, h, out.size(), "ReadBlock");
  const auto& px = texture_->Pixels();
  for (int row = 0; row < h; ++row) {
    // Rows lie Width() pixels apart in the image but w apart in the buffer: on a 64-wide image,
    // row 1 of block (8, 40, 8, 8) is read from 41 * 64 + 8 = 2632 and lands at 8.
    auto from = px.begin() + (static_cast<ptrdiff_t>(y + row) * Width() + x);
    std::copy(from, from + w, out.begin() + static_cast<ptrdiff_t>(row) * w);
  }
}

std::vector<engine::Color32> SkinImage::ReadBlock(int x, int y, int w, int h) const {
  // A negative size counts as 0 here, so it reaches ExpectBlock instead of turning into a huge
  // allocation.
  std::vector<engine::Color32> out(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0));
  ReadBlock(x, y, w, h, out);
  return out;
}

std::vector<engine::Color32> SkinImage::ReadAll() const {
  return ReadBlock(0, 0, Width(), Height());
}

void SkinImage::WriteBlock(int x, int y, int w, int h, std::span<const engine::Color32> colours) {
  ExpectBlock(x, y, w, h, colours.size(), "WriteBlock");
  auto& px = texture_->Pixels();
  for (int row = 0; row < h; ++row) {
    auto from = colours.begin() + static_cast<ptrdiff_t>(row) * w;
    std::copy(from, from + w, px.begin() + (static_cast<ptrdiff_t>(y + row) * Width() + x));
  }
}

void SkinImage::WriteAll(std::span<const engine::Color32> colours) {
  WriteBlock(0, 0, Width(), Height(), colours);
}

std::vector<uint8_t> SkinImage::EncodePng() const { return engine::EncodePng(*texture_); }

}  // namespace skin_model
