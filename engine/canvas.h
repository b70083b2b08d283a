// The logical UI canvas: 720 × 1280 units, origin top-left, scaled to fit the screen and centred
// with bars on the sides that do not fit.
#pragma once

#include "engine/color.h"
#include "engine/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  bool operator==(const Rect&) const = default;
};

class Canvas {
 public:
  static constexpr float WIDTH = 720, HEIGHT = 1280;

  void SetScreenSize(int widthPx, int heightPx) {
    screenW_ = widthPx;
    screenH_ = heightPx;
  }
  int ScreenWidth() const { return screenW_; }
  int ScreenHeight() const { return screenH_; }
  // Screen pixels per canvas unit.
  float Scale() const;
  // Where the canvas sits on the screen, in pixels (top-left origin).
  Rect Viewport() const;
  Vec2 ScreenToCanvas(Vec2 px) const;
  Vec2 CanvasToScreen(Vec2 p) const;

  // What fills the screen beside the canvas when the window's shape is not the canvas's; the
  // screens set it to their theme.
  Color barColor{0, 0, 0, 1};

  // How much larger than its fontSize every Text is drawn: the player's text size (1, 1.3 or
  // 1.6). The screens' layouts make room for it (scenes/text_room.h).
  float textScale = 1;

 private:
  int screenW_ = 450, screenH_ = 800;
};

}  // namespace engine
