// What assistive technology is shown of the screen: the items of the focus order (the buttons,
// text boxes and figures of the topmost screen or panel, engine/focus.h), its visible texts,
// which item has the focus and which texts are read out as soon as they show. A front end mirrors
// it (the web page as hidden elements over its canvas) and hands back a screen reader's press.
// Refresh() says whether anything changed, so a mirror that follows it does nothing while the
// screen is still.
//
//   app::AccessTree tree;
//   if (tree.Refresh(engine)) Mirror(tree.Nodes());   // after every frame
//   tree.Press(engine, i);                             // a screen reader pressed node i
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/focus.h"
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
// How long a screen reader's press holds a hold button: a tap would hold it for no frame at
// all, and this turns the viewer's figure by about an eighth of a turn.
inline constexpr double HOLD_SECONDS = 0.3;

class AccessTree {
 public:
  // Takes the screen as it is now; true when it differs from what the last call took.
  bool Refresh(engine::Engine& engine);
  // In reading order: rows from the top, each from the left.
  const std::vector<AccessNode>& Nodes() const { return nodes_; }
  // A screen reader pressed node `index` of Nodes(): the focus goes there and the next frame
  // presses it as Enter does (a text box takes the typing), so it does what a tap does and a
  // panel it opens takes the focus, and gives it back when it closes. A hold button is held
  // for HOLD_SECONDS by a pointer on its centre, released by the first Refresh after them; a
  // text that stands in for the screen's tap is tapped. False when there is no such button.
  bool Press(engine::Engine& engine, size_t index);
  // A screen reader moved its focus to node `index`: the engine's focus goes there too (none
  // where the node is no item of the focus order). False when it was there already.
  bool Focus(engine::Engine& engine, size_t index) const;

 private:
  // The live components a node or a layer can come from, in tree order, kept until the tree
  // changes: a frame's refresh walks these alone.
  const std::vector<engine::Component*>& Sources(const engine::Scene& scene);
  // The focus order's items: buttons, text boxes and figures, where the focus places them.
  void AddItems(engine::Focus& focus);
  // The texts of the topmost screen or panel that belong to no item.
  void AddTexts(const engine::Scene& scene);

  // Ends a screen reader's hold once its time is up.
  void Release(engine::Engine& engine);

  std::vector<AccessNode> nodes_, taking_;
  struct Hold {
    engine::Vec2 at;  // screen pixels
    double until = 0;
  };
  std::optional<Hold> hold_;
  std::vector<engine::Component*> sources_;
  uint64_t sourcesRevision_ = 0;
};

}  // namespace app
