// The page's own text field (page/text_field.js) stands in for the app's focused text input: a
// phone opens its keyboard only for a real field of the page, and its input methods, emoji,
// dictation and paste write only into one. The engine's input holds the text; the page's field
// mirrors it (set whenever the app changed it) and hands back each edit the browser made in it,
// with the caret where the browser has it.
#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/web/web_canvas.h"

namespace web {

class PageTextField {
 public:
  // Whether a press at this point (CSS pixels from the canvas corner) focuses a text input; the
  // page then focuses its field within the press, as a phone asks before it shows a keyboard.
  static bool At(engine::Engine& engine, const WebCanvas& canvas, double cssX, double cssY);
  // The browser changed the field: its text before and after the caret.
  static void Edited(engine::Engine& engine, const std::string& before, const std::string& after);
  // The field lost the page's focus (the keyboard closed, the page was left).
  static void Left(engine::Engine& engine);

  // After a frame: tells the page whether a text input has the focus, what it holds and where it
  // lies, when any of it changed.
  void Publish(engine::Engine& engine, const WebCanvas& canvas);

 private:
  struct Shown {
    bool focused = false;
    std::string text, label;
    engine::Rect css;  // CSS pixels from the canvas corner
    bool operator==(const Shown&) const = default;
  };
  Shown shown_;
};

}  // namespace web
