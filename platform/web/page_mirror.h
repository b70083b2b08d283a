// The page's mirror of the screen for assistive technology (page/mirror.js): hidden elements
// over the canvas, one per button, text box and text of the topmost screen or panel
// (app/access_tree.h), the texts to be read out in a polite live region, and one focus: the
// page's follows the app's, and a screen reader that moves the page's moves the app's. A screen
// reader's press on an element is a tap on it. The page hears of the tree only when it changed, so
// a still screen touches no element.
#pragma once

#include <string>

#include "app/access_tree.h"
#include "engine/engine.h"
#include "platform/web/web_canvas.h"

namespace web {

class PageMirror {
 public:
  // After a frame: hands the page the tree when it changed, and where the canvas lies when that
  // moved.
  void Publish(engine::Engine& engine, const WebCanvas& canvas);
  // A screen reader pressed element `index` of the last tree handed over.
  bool Press(engine::Engine& engine, size_t index) { return tree_.Press(engine, index); }
  // The page's focus moved to element `index`: the app's goes there too. True when it moved.
  bool Focus(engine::Engine& engine, size_t index) { return tree_.Focus(engine, index); }

 private:
  std::string TreeJson() const;

  app::AccessTree tree_;
  engine::Rect placed_;  // the canvas in CSS pixels, as last handed over
};

}  // namespace web
