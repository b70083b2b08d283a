#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skingen {

struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  bool operator==(const Rgba&) const = default;
};

constexpr Rgba CLEAR{0, 0, 0, 0};

// Tightly packed 8-bit RGBA, row-major from the top-left, the order PNG encoders expect.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba colour);
  // Source-over, so sheet previews show second-layer pixels on top of the first layer.
  void BlendOver(int x, int y, Rgba colour);
  void Fill(Rgba colour);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

  int width_;
  int height_;
  std::vector<uint8_t> bytes_;
};

}  // namespace skingen
