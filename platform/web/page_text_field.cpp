/*
 * Keeps a text field of the page in step with the app's focused input. Publish sends the input's
 * text, label and box to the page's script when they differ from what was last sent; Edited and
 * Left carry changes the other way, into the focused input and the focus itself. Both ask for a
 * frame only when there was a focused input to act on.
 */
#include "platform/web/page_text_field.h"

#include <emscripten.h>

#include "engine/event_system.h"
#include "engine/widgets.h"

namespace web {

namespace {

EM_JS(void, PwShowTextField,
      (int focused, const char* text, const char* label, double x, double y, double w, double h), {
        window.pebblewickTextField.show(focused != 0, UTF8ToString(text), UTF8ToString(label), x, y,
                                        w, h);
      });

// The input that has the focus and is on show: a focused input whose panel was hidden takes
// keys no more than the page's field should.
engine::TextInput* ShownFocus(engine::Engine& engine) {
  engine::TextInput* input = engine.GetEvents().FocusedInput();
  return input && input->GetObject().ActiveInHierarchy() ? input : nullptr;
}

}  // namespace

bool PageTextField::At(engine::Engine& engine, const WebCanvas& canvas, double cssX, double cssY) {
  return engine.GetEvents().TextInputAt(canvas.ToDrawable(cssX, cssY)) != nullptr;
}

void PageTextField::Edited(engine::Engine& engine, const std::string& before,
                           const std::string& after) {
  // An edit can arrive after the app's focus has gone; it is then dropped.
  if (engine::TextInput* input = engine.GetEvents().FocusedInput()) {
    input->Replace(before, after);
    engine.RequestFrame();
  }
}

void PageTextField::Left(engine::Engine& engine) {
  if (!engine.GetEvents().FocusedInput()) return;
  engine.GetEvents().Focus(nullptr);
  engine.RequestFrame();
}

void PageTextField::Publish(engine::Engine& engine, const WebCanvas& canvas) {
  Shown now;
  // With no input on show, the defaults stay in place, so a lost focus is itself a change and is
  // sent once.
  if (engine::TextInput* input = ShownFocus(engine)) {
    now.focused = true;
    now.text = input->GetText();
    now.label = input->placeholder;
    if (auto* box = input->GetObject().GetComponent<engine::Widget>()) {
      const engine::Rect r = box->CanvasRect();
      const engine::Canvas& c = engine.GetCanvas();
      const engine::Vec2 a = canvas.ToCss(c.CanvasToScreen({r.x, r.y}));
      // Both corners are converted and then subtracted, which gives the size in CSS pixels too.
      const engine::Vec2 b = canvas.ToCss(c.CanvasToScreen({r.x + r.w, r.y + r.h}));
      now.css = {a.x, a.y, b.x - a.x, b.y - a.y};
    }
  }
  // Moving the canvas alone also counts as a change, since the box is compared in CSS pixels.
  if (now == shown_) return;
  shown_ = now;
  PwShowTextField(now.focused, now.text.c_str(), now.label.c_str(), now.css.x, now.css.y, now.css.w,
                  now.css.h);
}

}  // namespace web
