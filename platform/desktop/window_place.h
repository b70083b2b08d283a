// Where the desktop window sits and how big it is, kept between runs in a small text file of the
// data folder ("x y width height" in screen coordinates), written through the atomic writer so a
// crash mid-write leaves the old place.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowPlace&) const = default;
};

inline constexpr const char* WINDOW_PLACE_FILE = "window_place.txt";

// Null when the file is missing or not four integers with a positive size.
std::optional<WindowPlace> LoadWindowPlace(const std::string& path);
// An empty string, or what failed.
std::string SaveWindowPlace(const std::string& path, const WindowPlace& place);

// The first window on a work area (x, y, w, h): 9:16, about 85 % of its height, centred, never
// wider than the area.
WindowPlace FitToWorkArea(int x, int y, int w, int h);

}  // namespace desktop
