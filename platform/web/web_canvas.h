// The page's canvas as the app's drawable (app/front_end.h): one WebGL2 context for the whole
// app, a drawable of the element's CSS size times the device pixel ratio (so a phone draws
// sharp), the letterbox bars in the theme colour, and the loading indicator taken away at the
// first frame shown.
#pragma once

#include <memory>
#include <string>

#include "app/front_end.h"
#include "engine/canvas.h"

namespace web {

class WebCanvas : public app::FrontEnd {
 public:
  // Null with `error` set when the browser gives no WebGL2 context.
  static std::unique_ptr<WebCanvas> Create(std::string& error);

  // Pointer events arrive between frames and go to the engine at once; this only follows the
  // element's size.
  bool PollInput(engine::Input& input) override;
  void DrawableSize(int& widthPx, int& heightPx) override;
  void Present() override;
  // The engine canvas the renderer takes its bar colour from: bars it already drew in the page's
  // colour are not cleared again.
  void BarsDrawnBy(const engine::Canvas& canvas) { rendererCanvas_ = &canvas; }

  // A point in CSS pixels from the element's top-left corner, in drawable pixels.
  engine::Vec2 ToDrawable(double cssX, double cssY) const;
  // A point in drawable pixels, in CSS pixels from the element's top-left corner.
  engine::Vec2 ToCss(engine::Vec2 px) const;

 private:
  WebCanvas() = default;
  // True when the drawable changed size.
  bool FollowElementSize();

  int width_ = 0, height_ = 0;
  double cssWidth_ = 0, cssHeight_ = 0;
  bool shown_ = false;
  const engine::Canvas* rendererCanvas_ = nullptr;
};

}  // namespace web
