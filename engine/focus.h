// The keyboard's focus: at most one item of the topmost screen or panel has it. Tab and Shift+Tab
// move it along the order, which follows the items' places on screen (rows from the top, each
// from the left); Enter and Space press the focused item once a key moved the focus there; a
// pointer's press moves the focus to what it pressed, without the ring.
//
// An item is an object with a Button, a HoldButton or a TextInput on a widget that takes presses,
// or a figure whose FocusFigure takes the focus now. What a pointer cannot reach is out of the
// order as well: everything under a modal screen, and what lies behind a widget that blocks
// presses (a panel's dimmed backdrop).
//
// When the focused item leaves the order while keys move the focus, the focus goes back to the
// latest earlier item that is in the order again (the button that opened a panel, once it
// closes), else to the first item of the new order (into the panel that opened).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

class Engine;
class HoldButton;
class Object;

// What a 3D figure (a UI-less item with a pick volume) tells the focus: whether a press on it
// would do anything now, and what a key's press does, which is what a tap does.
class FocusFigure {
 public:
  virtual ~FocusFigure() = default;
  virtual bool TakesFocus() const = 0;
  virtual void PressedByKey() = 0;
};

// Marks an entry that the keys type into without a text input (the grid's skin number): while
// its object is active in the hierarchy, Enter and Space are its own and press no item.
class KeyEntry : public Component {};

// How the renderer draws the ring: a band of `color` between two rims of `edge`, so it shows on
// light and dark grounds alike, `gap` outside the item's rect. Canvas units. The screens set it
// to their theme.
struct FocusRingLook {
  Color color{1, 1, 1, 1};
  Color edge{0, 0, 0, 1};
  float band = 6;
  float rim = 2;
  float gap = 4;
  float figureRadius = 16;  // the corners of a figure's ring, which has no face of its own
};

class Focus {
 public:
  // An item (or a widget that blocks presses) with its place on the canvas and its place in
  // draw order.
  struct Placed {
    Object* item;
    Rect place;
    size_t index;
  };

  explicit Focus(Engine& engine) : engine_(engine) {}

  Object* Focused() const { return focused_; }
  // Moves the focus to `item` as a key would (the ring shows); an object that is not in the order,
  // or null, takes the focus away.
  void FocusOn(Object* item);
  // Whether the focus ring shows: a key (or FocusOn) moved the focus last, not a pointer.
  bool RingVisible() const { return ringVisible_; }
  // The topmost screen's or panel's items in their order, as of this frame.
  const std::vector<Object*>& Order() const;
  // Changes whenever the order, the focused item or the ring's showing changes.
  uint64_t Generation() const { return generation_; }
  // Where an item lies on the canvas: its widget's drawn rect, or its figure's pick volume as
  // the camera sees it.
  Rect PlaceOf(const Object& item) const;

  FocusRingLook ringLook;

  // Engine side. A key that went down: true when the focus used it (Tab, Shift+Tab, and Enter or
  // Space on a focused item), which then reaches nothing else.
  bool TakeKey(Key key);
  // A key came up: it ends the hold a key began on a hold button.
  void KeyReleased(Key key);
  // A pointer went down on `target` (the object hit, or a figure picked; null for nothing).
  void PointerPressed(Object* target);
  // The hold button a key holds down, if any.
  HoldButton* KeyHeld() const { return keyHold_; }
  // At the end of a frame: what the frame hid or covered gives its focus up (see the top).
  void EndFrame();
  // The scene is about to go.
  void Reset();

 private:
  // Items that a press could reach, into `order` in their order. A blocking widget drawn after a
  // widget item and over its centre hides it, unless it is a part of the item; any UI over a
  // figure's centre hides the figure, as it takes the figure's presses.
  void MakeOrder(const Scene& scene, std::vector<Object*>& order) const;
  // The item `object` belongs to (itself or an ancestor), if any.
  Object* ItemOf(Object* object) const;
  bool InOrder(const Object* item) const;
  void Move(int step);
  // `textFollows`: a text input that gets the focus gets the typing, one that loses it loses it.
  void MoveTo(Object* item, bool ring, bool textFollows);
  // Whether a field or an entry has the typing, and so Enter and Space.
  bool KeysTyped() const;
  void Press(Key key);
  void EndKeyHold();
  void Settle();
  // The focus or the ring moved; when `drawn`, a frame must show it, also when no input woke the
  // engine (the web page's FocusOn).
  void Changed(bool drawn);

  Engine& engine_;
  Object* focused_ = nullptr;
  bool ringVisible_ = false;
  mutable uint64_t generation_ = 1;
  // Items that had the focus before the one now, latest last: where it goes back to.
  std::vector<Object*> earlier_;
  mutable std::vector<Object*> order_;
  // What making the order uses, kept with its room: a frame that changes the tree makes the order
  // anew without an allocation.
  struct Scratch {
    std::vector<Placed> blockers, widgetItems, items;
    std::vector<Object*> order;
  };
  mutable Scratch scratch_;
  mutable uint64_t orderRevision_ = 0;
  mutable LiveList<KeyEntry> entries_;
  HoldButton* keyHold_ = nullptr;
  Key holdKey_{};
  uint64_t holdFrame_ = 0;
  bool releaseAtEnd_ = false;
};

}  // namespace engine
