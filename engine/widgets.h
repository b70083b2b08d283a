// UI widgets on the canvas. A widget's rect is in canvas units relative to the nearest ancestor
// widget's rect (or to the canvas); a world-anchored widget is placed relative to where its
// object's world position appears on the canvas, so labels follow 3D figures. Widgets draw in
// tree order: later objects lie in front.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/texture.h"

namespace engine {

// A fingertip in canvas units: 44 CSS pixels, the least touch target of the phones' own
// guidelines, where a phone shows the canvas smallest (360 CSS pixels wide, half a pixel a
// unit). Every button takes presses over at least this much.
inline constexpr float FINGER = 88;

class Widget : public Component {
 public:
  Rect rect;
  bool worldAnchored = false;
  // Receives raycasts; a blocking widget also hides every widget and figure behind it.
  bool raycastTarget = false;
  bool blocksRaycasts = false;

  // The least size of the area that takes presses, centred on the rect, so that a button
  // drawn smaller than a fingertip still takes a finger's press (0: the rect alone).
  Vec2 minHitSize;

  // The widget's rect on the canvas, with its ancestors' offsets (and the anchor) applied.
  Rect CanvasRect() const;
  // Where presses land: CanvasRect, grown about its centre to minHitSize.
  Rect HitRect() const;

  // What a screen reader calls it where its text does not say it (an icon button's "Menu" for
  // "☰"); empty: its text. On a button's face or on its label.
  std::string accessibleName;
  // The texts at and below it are read out as soon as they show (an alert, a waiting line).
  bool announced = false;
  // Takes no press of its own but stands for the tap the screen takes anywhere ("Tap to
  // continue"): a screen reader offers it as a button, which taps it.
  bool tapStandIn = false;

  // Moves the widget and everything on it by `offset` canvas units without touching `rect`,
  // which stays the layout's (a pressed button sinks this way).
  void SetOffset(Vec2 offset) { offset_ = offset; }
  Vec2 Offset() const { return offset_; }

 private:
  Vec2 offset_;
};

// A region of an image shown by an Image widget. `name` is the image's resource name, if any.
struct Sprite {
  std::shared_ptr<Texture> texture;
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle, bottom-left origin
  explicit operator bool() const { return texture != nullptr; }
};

class Image : public Widget {
 public:
  void SetColor(Color c) { color = c; }

  Color color;
  Sprite sprite;
  float fillAmount = 1;    // horizontal fill from the left, in [0, 1]
  float cornerRadius = 0;  // canvas units
};

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
 public:
  std::string text;
  float fontSize = 32;  // canvas units
  Color color;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // A rim of `outline` colour, `outlineWidth` canvas units wide, around every letter, for text
  // that lies over pictures of any brightness. None while the width is 0.
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0;
  // One line that is never wrapped: where it is wider than the rect, it is cut and ends in "…".
  bool oneLine = false;
  // In a place that cannot grow (a bar of fixed buttons): drawn as much larger as the text scale
  // asks only as far as its lines still fit the rect (never much smaller than at 100 %).
  bool fitToRect = false;
  // Where texts side by side should share one size (the labels of a bar), each fits as if it
  // said this, the longest of them; empty: its own text.
  std::string fitAs;
};

// How a button shows what the pointers do to it. Hovered: a mouse rests on it (no touch hovers).
// Pressed: a pointer that went down on it is still over it, or, for a hold button, still down.
enum class PressLook { Normal, Hovered, Pressed };

// What every button of the toolkit is: the one rule for how it shows its look, so all of them
// answer the pointer alike. The event system picks the look (EventSystem::RefreshLooks).
class Pressable : public Component {
 public:
  // The raycast target's offset: in canvas units, about one pixel as the player sees it.
  static constexpr float PRESS_SINK = 2;
  // The face colour a look shows over the face's own colour at rest.
  static Color Tinted(Color rest, PressLook look);

  PressLook Look() const { return look_; }
  // Tints the object's Image and, while pressed, sinks it (and its label) one pixel down.
  void ShowLook(PressLook look);

 private:
  PressLook look_ = PressLook::Normal;
  Color restColor_;
};

// Needs a raycast target on its object (usually an Image); clicks when the pointer goes down
// and comes up on it.
class Button : public Pressable {
 public:
  std::function<void()> onClick;
};

// Reports the pointer going down on it and coming up again, wherever it comes up.
class HoldButton : public Pressable {
 public:
  std::function<void()> onDown;
  std::function<void()> onUp;
};

// Single-line text entry. A press focuses it; typed text and editing keys go to the focused input.
// `view` shows the text (or the placeholder while empty).
class TextInput : public Component {
 public:
  Text* view = nullptr;
  std::string placeholder;
  Color textColor{0.1f, 0.1f, 0.12f, 1};
  Color placeholderColor{0.45f, 0.45f, 0.5f, 1};
  size_t maxLength = 0;  // in code points; 0 is unlimited

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetPlaceholder(std::string text) {
    placeholder = std::move(text);
    Refresh();
  }
  size_t Caret() const { return caret_; }  // byte offset, at a code point boundary
  bool Focused() const { return focused_; }
  void SetFocused(bool f) { focused_ = f; }

  void Insert(const std::string& utf8);
  // Pasted text: its line breaks and tabs become spaces, as the field holds one line.
  void Paste(const std::string& utf8);
  void Edit(Key key);
  // The whole text at once, as a platform's own text field holds it: `before` the caret and
  // `after` it, taken as Insert takes typed text (no control characters, maxLength kept).
  void Replace(const std::string& before, const std::string& after);

  void Awake() override { Refresh(); }

 private:
  void Refresh();
  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine
