// Pixel storage that the renderer can show. Images made by the system and images decoded from
// resources both live in a Texture; the renderer copies the pixels to the GPU whenever the
// revision has moved on since its last copy, so writing pixels is invisible until Upload().
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/color.h"

namespace engine {

// Point filtering is the default everywhere: skins and faces are pixel art, seen magnified.
enum class FilterMode { Point, Bilinear };

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
  // Takes `pixels` (width × height of them, row 0 at the bottom) as they are.
  Texture(int width, int height, std::vector<Color32> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row 0 is the bottom row.
  std::vector<Color32>& Pixels() { return pixels_; }
  const std::vector<Color32>& Pixels() const { return pixels_; }

  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode f) { filter_ = f; }

  void Upload() { ++revision_; }
  // 0 until the first Upload().
  uint64_t Revision() const { return revision_; }

 private:
  int width_, height_;
  std::vector<Color32> pixels_;
  FilterMode filter_ = FilterMode::Point;
  uint64_t revision_ = 0;
};

}  // namespace engine
