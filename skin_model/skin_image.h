// A skin image: 8-bit RGBA pixels with pixel (0, 0) at the bottom-left. A SkinImage is a handle:
// copies share the same pixels, as the engine's images do, so handing a skin to a figure never
// copies it. A default-constructed handle is "no image".
//
// A block (x, y, width, height) covers columns x … x+width−1 and rows y … y+height−1; its pixels
// travel row by row from the bottom row up, each row left to right. Writes replace pixels exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/resources.h"
#include "engine/texture.h"

namespace skin_model {

using engine::Color32;

class SkinImage {
 public:
  SkinImage() = default;
  // Pixels are undefined until written (here: transparent black).
  static SkinImage Create(int width, int height);
  // The image resource of that name, or no image with `error` set. The store keeps the pixels.
  static SkinImage LoadResource(engine::ResourceStore& store, std::string_view name,
                                std::string* error = nullptr);

  explicit operator bool() const { return texture_ != nullptr; }
  bool SameImage(const SkinImage& other) const { return texture_ == other.texture_; }
  int Width() const { return texture_->Width(); }
  int Height() const { return texture_->Height(); }
  void SetPointFiltering() { texture_->SetFilter(engine::FilterMode::Point); }
  bool PointFiltering() const { return texture_->Filter() == engine::FilterMode::Point; }

  std::vector<engine::Color32> ReadBlock(int x, int y, int width, int height) const;
  // The same into a buffer of exactly width × height colours; allocates nothing.
  void ReadBlock(int x, int y, int width, int height, std::span<engine::Color32> out) const;
  std::vector<engine::Color32> ReadAll() const;
  void WriteBlock(int x, int y, int width, int height, std::span<const engine::Color32> colours);
  void WriteAll(std::span<const engine::Color32> colours);
  // Makes the pixels written so far visible to the renderer.
  void Upload() { texture_->Upload(); }
  std::vector<uint8_t> EncodePng() const;

  const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }

 private:
  explicit SkinImage(std::shared_ptr<engine::Texture> t) : texture_(std::move(t)) {}
  void ExpectBlock(int x, int y, int width, int height, size_t count, const char* call) const;
  std::shared_ptr<engine::Texture> texture_;
};

}  // namespace skin_model
