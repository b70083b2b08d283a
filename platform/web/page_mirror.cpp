/*
 * Hands the page's script two things after a frame, each only on a change: the canvas's place and
 * scale, and the tree of elements as JSON. Publish compares the place with the one last sent,
 * while the access tree itself tells whether its nodes changed.
 */
#include "platform/web/page_mirror.h"

#include <emscripten.h>

#include <map>

#include <nlohmann/json.hpp>

namespace web {

namespace {

EM_JS(void, PwMirrorTree, (const char* json),
      { window.pebblewickMirror.show(JSON.parse(UTF8ToString(json))); });

EM_JS(void, PwMirrorPlace, (double x, double y, double scale),
      { window.pebblewickMirror.place(x, y, scale); });

const char* RoleName(app::AccessRole role) {
  switch (role) {
    case app::AccessRole::Button:
      return "button";
    case app::AccessRole::TextBox:
      return "textbox";
    case app::AccessRole::Text:
      break;
  }
  return "text";
}

}  // namespace

void PageMirror::Publish(engine::Engine& engine, const WebCanvas& canvas) {
  const engine::Canvas& c = engine.GetCanvas();
  const engine::Vec2 a = canvas.ToCss(c.CanvasToScreen({0, 0}));
  const engine::Vec2 b = canvas.ToCss(c.CanvasToScreen({engine::Canvas::WIDTH, 0}));
  // The height stays 0 because the scale comes from the width alone: a canvas 720 units wide shown
  // over 360 CSS pixels gives 0.5.
  const engine::Rect placed{a.x, a.y, b.x - a.x, 0};
  if (!(placed == placed_)) {
    placed_ = placed;
    PwMirrorPlace(placed.x, placed.y, placed.w / engine::Canvas::WIDTH);
  }
  if (tree_.Refresh(engine)) PwMirrorTree(TreeJson().c_str());
}

// Each element is kept by its object's path, so the page changes only what changed; a path
// that two nodes share gets a count.
std::string PageMirror::TreeJson() const {
  nlohmann::json nodes = nlohmann::json::array();
  std::map<std::string, int> seen;
  for (const app::AccessNode& n : tree_.Nodes()) {
    std::string key = n.object->Path();
    // Three nodes with the path "A" get the keys "A", "A#1" and "A#2", in tree order.
    if (const int times = seen[key]++; times > 0) key += "#" + std::to_string(times);
    nodes.push_back({{"key", std::move(key)},
                     {"role", RoleName(n.role)},
                     {"name", n.name},
                     {"value", n.value},
                     {"rect", {n.rect.x, n.rect.y, n.rect.w, n.rect.h}},
                     {"focused", n.focused},
                     {"live", n.live}});
  }
  // Invalid UTF-8 in a name or value is replaced; the default error handler would throw here.
  return nodes.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace web
