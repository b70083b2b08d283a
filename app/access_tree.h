// What assistive technology is shown of the screen: the buttons of the topmost screen or panel
// (the grid's figures among them), its visible texts, which of them is focused and which are
// read out as soon as they show. A front end mirrors it (the web page as hidden elements over its
// canvas) and hands back a screen reader's press. Refresh() says whether anything changed, so a
// mirror that follows it does nothing while the screen is still.
//
//   app::AccessTree tree;
//   if (tree.Refresh(engine)) Mirror(tree.Nodes());   // after every frame
//   tree.Press(engine, i);                             // a screen reader pressed node i
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"

namespace app {

enum class AccessRole { Button, Text, TextBox };

struct AccessNode {
  AccessRole role = AccessRole::Text;
  engine::Object* object = nullptr;
  std::string name;   // what a screen reader says: a button's or a text's words, a box's label
  std::string value;  // a text box's text
  engine::Rect rect;  // canvas units
  bool focused = false;
  bool live = false;  // read out as soon as it shows (an alert, a waiting line)
  bool operator==(const AccessNode&) const = default;
};

// The pointer a screen reader's press is made with: never one of the mouse's or a finger's.
inline constexpr engine::PointerId ASSISTIVE_POINTER = -1;

class AccessTree {
 public:
  // Takes the screen as it is now; true when it differs from what the last call took.
  bool Refresh(engine::Engine& engine);
  // In reading order: rows from the top, each from the left.
  const std::vector<AccessNode>& Nodes() const { return nodes_; }
  // A screen reader pressed node `index` of Nodes(): a tap on its centre in the next frame, so
  // it does what a finger's tap does (and moves the focus there). False when there is no such
  // button.
  bool Press(engine::Engine& engine, size_t index) const;

 private:
  std::vector<AccessNode> nodes_, taking_;
};

// The object whose subtree holds everything a pointer can reach now: the front one of the
// shown screens over the app (a panel that covers the canvas and takes every press, an ad's
// screen); null when none shows and the whole scene is reachable.
const engine::Object* TopLayer(const engine::Scene& scene);

}  // namespace app
