#include "skin_model/slim_arms.h"

#include <algorithm>
#include <array>

#include "skin_model/skin_layout.h"

namespace skin_model {

namespace {

// Top-left origin, as the layout table: the unused fourth column of the top and bottom faces,
// then of the front and back faces, of each arm.
constexpr std::array<skin_layout::Rect, 4> UNUSED_BY_SLIM_ARMS{{
    {50, 16, 2, 4},
    {54, 20, 2, 12},
    {42, 48, 2, 4},
    {46, 52, 2, 12},
}};

// Reads the pixels in place: every figure load asks, and a load allocates nothing.
bool AnyNotOpaque(const SkinImage& skin, const skin_layout::Rect& r) {
  const std::vector<engine::Color32>& pixels = skin.Texture()->Pixels();
  const int bottom = skin_layout::SKIN_HEIGHT - r.y - r.h;
  for (int y = bottom; y < bottom + r.h; ++y) {
    auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * skin.Width() + r.x;
    if (std::any_of(row, row + r.w, [](engine::Color32 c) { return c.a != 255; })) return true;
  }
  return false;
}

}  // namespace

bool IsSlimSkin(const SkinImage& skin) {
  if (!skin || skin.Width() != skin_layout::SKIN_WIDTH || skin.Height() != skin_layout::SKIN_HEIGHT)
    return false;
  return std::any_of(UNUSED_BY_SLIM_ARMS.begin(), UNUSED_BY_SLIM_ARMS.end(),
                     [&](const skin_layout::Rect& r) { return AnyNotOpaque(skin, r); });
}

}  // namespace skin_model
