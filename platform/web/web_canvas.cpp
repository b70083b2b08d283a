/*
 * Creates the WebGL2 context, keeps the canvas's pixel size in step with the page's layout and
 * finishes each frame. Create measures the element once, then PollInput measures it again and
 * reports whether the drawable changed. Those stored sizes serve DrawableSize, both point
 * conversions and the bars in Present, so they all agree on one measurement.
 */
#include "platform/web/web_canvas.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "app/app.h"
#include "platform/web/core/page_geometry.h"

namespace web {

namespace {

constexpr const char* CANVAS = "#canvas";

EM_JS(void, PwFirstFrameShown, (), { window.pebblewickPage.firstFrameShown(); });

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Create(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // the page never shows through
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // pixel-art figures, point filtering: as the desktop draws
  attributes.preserveDrawingBuffer = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(CANVAS, &attributes);
  if (context <= 0) {
    error =
        "This browser gives the page no WebGL2 context, which Pebblewick draws with. Turn on "
        "hardware acceleration or WebGL in the browser's settings, or use a current browser.";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  canvas->FollowElementSize();
  return canvas;
}

// The CSS size is stored even when the result is false: going from 300 at ratio 2 to 400 at ratio
// 1.5 leaves 600 pixels, yet pointer conversion needs the new 400.
bool WebCanvas::FollowElementSize() {
  emscripten_get_element_css_size(CANVAS, &cssWidth_, &cssHeight_);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int w = static_cast<int>(std::lround(cssWidth_ * ratio));
  const int h = static_cast<int>(std::lround(cssHeight_ * ratio));
  // Setting a canvas's size clears its content, even when the size is the same, so an unchanged
  // size returns first.
  if (w == width_ && h == height_) return false;
  width_ = w;
  height_ = h;
  emscripten_set_canvas_element_size(CANVAS, w, h);
  return true;
}

bool WebCanvas::PollInput(engine::Input&) { return FollowElementSize(); }

void WebCanvas::DrawableSize(int& widthPx, int& heightPx) {
  widthPx = width_;
  heightPx = height_;
}

engine::Vec2 WebCanvas::ToDrawable(double cssX, double cssY) const {
  return CssToDrawable(cssX, cssY, cssWidth_, cssHeight_, width_, height_);
}

engine::Vec2 WebCanvas::ToCss(engine::Vec2 px) const {
  return DrawableToCss(px, cssWidth_, cssHeight_, width_, height_);
}

// The page's bars are the colour of its own background. The renderer draws them in the engine
// canvas's colour (black until a scene sets the page's); only bars of another colour are
// cleared again.
void WebCanvas::Present() {
  const engine::Color bar = app::App::BarColor();
  // Until BarsDrawnBy has been called there is no colour to compare, so the bars are cleared every
  // frame.
  if (!rendererCanvas_ || !(rendererCanvas_->barColor == bar)) {
    glEnable(GL_SCISSOR_TEST);
    glClearColor(bar.r, bar.g, bar.b, 1);
    // glClear ignores the viewport but obeys the scissor box, which keeps each clear inside one
    // bar. Left enabled, the test would clip later drawing to the last bar.
    for (const PixelBox& box : LetterboxBars(width_, height_)) {
      glScissor(box.x, box.y, box.w, box.h);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  if (!shown_) PwFirstFrameShown();
  shown_ = true;
}

}  // namespace web
