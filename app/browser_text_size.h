// The browser's own text size as the engine's system text scale (engine::Host): the size the
// browser gives text it is told nothing of (CSS "medium", 16 px unless the player set another
// in the browser) over those 16 px. A size that is no size (the page could not read one) is 1.
#pragma once

namespace app {

inline constexpr double BROWSER_USUAL_FONT_PX = 16;

inline float BrowserTextScale(double defaultFontPx) {
  if (!(defaultFontPx > 0) || defaultFontPx > 10 * BROWSER_USUAL_FONT_PX) return 1;
  return static_cast<float>(defaultFontPx / BROWSER_USUAL_FONT_PX);
}

}  // namespace app
