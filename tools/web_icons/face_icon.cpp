/*
 * Builds a square icon from the front of a skin's head, with its second layer on top, centred on
 * the theme's bar colour. FaceIcon checks the skin's size before reading, since At does no bounds
 * check, then enlarges each face texel into a solid block. Texture rows run from the bottom up
 * while skin coordinates run down, so reads and writes both flip the row.
 */
#include "tools/web_icons/face_icon.h"

#include <algorithm>

#include "scenes/theme.h"

namespace web_icons {

namespace {

constexpr int FACE = 8;
// The head's front and its second layer, from the image's top-left corner.
constexpr int FRONT_U = 8, FRONT_V = 8, HAT_U = 40, HAT_V = 8;
// A launcher's mask keeps a circle of 80 % of the icon; a square of 55 % fits inside it.
constexpr float FACE_SHARE = 0.55f;

engine::Color32 At(const engine::Texture& skin, int u, int v) {
  // In a 64-high skin, v = 8 reads pixel row 55.
  return skin.Pixels()[static_cast<size_t>((skin.Height() - 1 - v) * skin.Width() + u)];
}

engine::Color32 Over(engine::Color32 top, engine::Color32 below) {
  // A hard cut at half alpha instead of a blend keeps the texels crisp and the result opaque.
  return top.a >= 128 ? engine::Color32{top.r, top.g, top.b, 255} : below;
}

}  // namespace

std::optional<engine::Texture> FaceIcon(const engine::Texture& skin, int size, std::string& error) {
  if (skin.Width() != 64 || (skin.Height() != 64 && skin.Height() != 32)) {
    error = "not a 64 x 64 or 64 x 32 skin (" + std::to_string(skin.Width()) + " x " +
            std::to_string(skin.Height()) + ")";
    return std::nullopt;
  }
  const engine::Color bar = scenes::theme::BAR;
  const engine::Color32 background{static_cast<uint8_t>(bar.r * 255),
                                   static_cast<uint8_t>(bar.g * 255),
                                   static_cast<uint8_t>(bar.b * 255), 255};
  engine::Texture icon(size, size);
  std::fill(icon.Pixels().begin(), icon.Pixels().end(), background);
  // A whole-number scale keeps texels square. Size 192 gives 105 / 8 = 13, a face of 104 pixels
  // and an origin of 44. The minimum of 1 keeps the face from vanishing at small sizes.
  const int scale = std::max(1, static_cast<int>(size * FACE_SHARE) / FACE);
  const int origin = (size - FACE * scale) / 2;
  for (int v = 0; v < FACE; ++v)
    for (int u = 0; u < FACE; ++u) {
      engine::Color32 face = At(skin, FRONT_U + u, FRONT_V + v);
      // Base texels count as opaque whatever alpha they store, so the icon has no holes.
      face.a = 255;
      const engine::Color32 shown = Over(At(skin, HAT_U + u, HAT_V + v), face);
      for (int y = 0; y < scale; ++y)
        for (int x = 0; x < scale; ++x) {
          const int px = origin + u * scale + x, py = size - 1 - (origin + v * scale + y);
          icon.Pixels()[static_cast<size_t>(py * size + px)] = shown;
        }
    }
  return icon;
}

}  // namespace web_icons
