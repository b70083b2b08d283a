#include "engine/widgets.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

static const Widget* ParentWidget(const Object& o) {
  for (Object* p = o.Parent(); p; p = p->Parent())
    if (auto* w = p->GetComponent<Widget>()) return w;
  return nullptr;
}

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
  return {base.x + rect.x, base.y + rect.y, rect.w, rect.h};
}

static size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

static size_t PrevBoundary(const std::string& s, size_t i) {
  if (i == 0) return 0;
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
    if (maxLength && CodePoints(text_) + CodePoints(add) >= maxLength) break;
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) continue;  // a single-line field takes no control characters
    add.append(utf8, i, NextBoundary(utf8, i) - i);
  }
  text_.insert(caret_, add);
  caret_ += add.size();
  Refresh();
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
