#pragma once

#include <span>

#include "tools/skingen/image.h"

namespace skingen {

constexpr int VIEW_WIDTH = 16;
constexpr int VIEW_HEIGHT = 32;

// A legacy skin as the game shows it: the left limbs mirror the right ones.
Image ExpandLegacy(const Image& skin);

// Flat figure views (16x32) with the second layer composited over the first.
Image FrontView(const Image& skin);
Image BackView(const Image& skin);

// The shop window: one cell per skin with a large front view, a small back view and the id.
Image BuildCatalogSheet(std::span<const Image> skins, int firstId);

}  // namespace skingen
