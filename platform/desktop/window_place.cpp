// The window's place between runs (see window_place.h).
#include "platform/desktop/window_place.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/linux/atomic_file.h"

namespace desktop {

std::optional<WindowPlace> LoadWindowPlace(const std::string& path) {
  std::ifstream in(path);
  WindowPlace place;
  // Only the first four numbers are read; text after them is ignored.
  if (!(in >> place.x >> place.y >> place.width >> place.height)) return std::nullopt;
  if (place.width <= 0 || place.height <= 0) return std::nullopt;
  return place;
}

std::string SaveWindowPlace(const std::string& path, const WindowPlace& place) {
  std::ostringstream out;
  out << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << '\n';
  return platform_linux::WriteFileAtomically(path, out.str());
}

WindowPlace FitToWorkArea(int x, int y, int w, int h) {
  // Whole-number arithmetic: an area 1920 by 1040 gives height 884 and width 497, placed 711 from
  // its left edge and 78 from its top.
  int height = h * 85 / 100;
  int width = height * 9 / 16;
  // A narrow area sets the width instead: 400 by 1000 first gives 478 by 850, then 400 by 711.
  if (width > w) {
    width = w;
    height = width * 16 / 9;
  }
  // At least 1 each way, because LoadWindowPlace refuses a saved size of zero.
  return {x + (w - width) / 2, y + (h - height) / 2, std::max(width, 1), std::max(height, 1)};
}

}  // namespace desktop
