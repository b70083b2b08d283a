// The window's icon from a skin's head (see window_icon.h).
#include "platform/desktop/window_icon.h"

#include <fstream>
#include <iterator>

#include "engine/png.h"

namespace desktop {

std::vector<uint8_t> HeadIcon(const std::string& skinPngPath) {
  std::ifstream in(skinPngPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto skin = engine::DecodePng(bytes, error);
  if (!skin || skin->Width() != 64 || (skin->Height() != 64 && skin->Height() != 32)) return {};
  // The head's front is the 8×8 square at (8, 8) from the top-left; the texture's row 0 is
  // at the bottom.
  constexpr int HEAD = 8, SCALE = ICON_SIDE / HEAD;
  std::vector<uint8_t> icon;
  icon.reserve(ICON_SIDE * ICON_SIDE * 4);
  for (int y = 0; y < ICON_SIDE; ++y)
    for (int x = 0; x < ICON_SIDE; ++x) {
      int row = skin->Height() - 1 - (HEAD + y / SCALE);
      const engine::Color32& p = skin->Pixels()[row * skin->Width() + HEAD + x / SCALE];
      icon.insert(icon.end(), {p.r, p.g, p.b, 255});
    }
  return icon;
}

}  // namespace desktop
