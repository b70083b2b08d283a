/*
 * Places widgets on the canvas, shows pointer looks on button faces and edits a single line of
 * UTF-8 text. Rects are resolved by recursion up to the outermost widget, and hit areas build on
 * the result. In text entry, Paste and Replace feed Insert, and each change of the text ends in
 * Refresh, which copies the text or the placeholder to the view. The caret is a byte offset that
 * the boundary helpers keep off the middle of a character.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

// Objects without a widget are passed over, so plain grouping objects may stand between two
// widgets.
static const Widget* ParentWidget(const Object& o) {
  for (Object* p = o.Parent(); p; p = p->Parent())
    if (auto* w = p->GetComponent<Widget>()) return w;
  return nullptr;
}

Rect Widget::HitRect() const {
  Rect r = CanvasRect();
  // A rect 60 wide at x 10 with a least width of 88 becomes 88 wide at x -4; a side already larger
  // keeps its size.
  const float w = std::max(r.w, minHitSize.x), h = std::max(r.h, minHitSize.y);
  return {r.x - (w - r.w) / 2, r.y - (h - r.h) / 2, w, h};
}

// The anchor counts only for a widget with no widget above it; one inside another follows its
// parent even when worldAnchored is set.
Rect Widget::CanvasRect() const {
  Vec2 base;
  if (const Widget* parent = ParentWidget(GetObject())) {
    Rect pr = parent->CanvasRect();
    base = {pr.x, pr.y};
  } else if (worldAnchored) {
    if (Camera* cam = GetObject().GetScene().MainCamera()) {
      Vec3 p = cam->WorldToCanvas(GetTransform().Position());
      base = {p.x, p.y};
    }
  }
  return {base.x + rect.x + offset_.x, base.y + rect.y + offset_.y, rect.w, rect.h};
}

static Color Mix(Color c, float toward, float amount) {
  auto mix = [&](float v) { return v + (toward - v) * amount; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

Color Pressable::Tinted(Color rest, PressLook look) {
  switch (look) {
    case PressLook::Normal:
      return rest;
    case PressLook::Hovered: {
      // Lighter shows the hover, except on a face too light to lighten much.
      const float luma = 0.3f * rest.r + 0.59f * rest.g + 0.11f * rest.b;
      // White (luma 1) darkens to 0.9 a channel; a grey of 0.5 lightens to 0.61.
      return luma > 0.85f ? Mix(rest, 0, 0.1f) : Mix(rest, 1, 0.22f);
    }
    case PressLook::Pressed:
      return Mix(rest, 0, 0.2f);
  }
  return rest;
}

void Pressable::ShowLook(PressLook look) {
  if (look == look_) return;
  if (auto* face = GetObject().GetComponent<Image>()) {
    // Taken only on leaving Normal, so going from Hovered to Pressed tints the true colour and not
    // the hover's tint. A colour set on the face in between is overwritten by the next look.
    if (look_ == PressLook::Normal) restColor_ = face->color;
    face->SetColor(Tinted(restColor_, look));
    // Whole pixels, so the label moves without its letters changing shape.
    const float scale = GetEngine().GetCanvas().Scale();
    // At least one whole pixel, turned back into canvas units: at scale 0.5 the sink is 1 pixel,
    // or 2 units; at 0.2 it would round to 0, so it is raised to 1 pixel, or 5 units.
    const float sink =
        scale > 0 ? std::max(1.f, std::round(PRESS_SINK * scale)) / scale : PRESS_SINK;
    face->SetOffset({0, look == PressLook::Pressed ? sink : 0});
  }
  look_ = look;
}

static size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

static size_t PrevBoundary(const std::string& s, size_t i) {
  if (i == 0) return 0;
  // Steps back over continuation bytes: from the end of "aé" (3 bytes) it passes 2 and stops at 1,
  // where the é starts.
  do --i;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
  return i;
}

static size_t NextBoundary(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  do ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
  return i;
}

void TextInput::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  Refresh();
}

void TextInput::Insert(const std::string& utf8) {
  std::string add;
  for (size_t i = 0; i < utf8.size(); i = NextBoundary(utf8, i)) {
    // With maxLength 10 and 8 code points in the field, two more are taken and the rest is
    // dropped. Skipped control characters use up no room.
    if (maxLength && CodePoints(text_) + CodePoints(add) >= maxLength) break;
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) continue;  // a single-line field takes no control characters
    add.append(utf8, i, NextBoundary(utf8, i) - i);
  }
  text_.insert(caret_, add);
  caret_ += add.size();
  Refresh();
}

void TextInput::Replace(const std::string& before, const std::string& after) {
  text_.clear();
  caret_ = 0;
  Insert(before);
  // Insert may have taken less than the whole of `before`, so the caret is read back rather than
  // computed. As `before` goes in first, `after` is what loses its end at maxLength.
  const size_t caret = caret_;
  Insert(after);
  caret_ = caret;
  Refresh();
}

void TextInput::Paste(const std::string& utf8) {
  std::string line;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // A CR LF pair gives one space, from its LF. Insert would drop line breaks and tabs, joining
    // the words around them, so they are turned into spaces first.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    line += utf8[i] == '\n' || utf8[i] == '\r' || utf8[i] == '\t' ? ' ' : utf8[i];
  }
  Insert(line);
}

void TextInput::Edit(Key key) {
  switch (key) {
    case Key::Backspace: {
      size_t from = PrevBoundary(text_, caret_);
      text_.erase(from, caret_ - from);
      caret_ = from;
      break;
    }
    case Key::Delete:
      text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
      break;
    case Key::Left:
      caret_ = PrevBoundary(text_, caret_);
      break;
    case Key::Right:
      caret_ = NextBoundary(text_, caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = text_.size();
      break;
    case Key::Enter:
    case Key::Escape:
      focused_ = false;
      break;
    default:  // paging and digit keys: the digit arrives as text
      break;
  }
  Refresh();
}

void TextInput::Refresh() {
  if (!view) return;
  view->text = text_.empty() ? placeholder : text_;
  view->color = text_.empty() ? placeholderColor : textColor;
}

}  // namespace engine
