#include "engine/focus.h"

#include <algorithm>
#include <limits>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// How many earlier items the focus remembers, the oldest forgotten first: more than panels ever
// stack over one another.
constexpr size_t REMEMBERED = 16;

bool Within(const Object& o, const Object& root) {
  for (const Object* at = &o; at; at = at->Parent())
    if (at == &root) return true;
  return false;
}

// The widget a press on the item lands on: its own, when it takes presses.
const Widget* PressedWidget(const Object& o) {
  const auto* w = o.GetComponent<Widget>();
  return w && w->enabled && w->raycastTarget ? w : nullptr;
}

bool IsWidgetItem(const Object& o) {
  const auto* pressable = o.GetComponent<Pressable>();
  const auto* input = o.GetComponent<TextInput>();
  return ((pressable && pressable->enabled) || (input && input->enabled)) && PressedWidget(o);
}

FocusFigure* FigureOf(const Object& o) {
  for (const auto& c : o.Components())
    if (auto* figure = dynamic_cast<FocusFigure*>(c.get()); figure && c->enabled)
      return figure->TakesFocus() ? figure : nullptr;
  return nullptr;
}

using Placed = Focus::Placed;

// Reading order: rows from the top, each from the left. An item whose centre lies within the
// height of a row's first item is in that row, so a row of buttons of unequal heights stays one.
// Ties keep the draw order. (std::sort, which needs no buffer of its own, as stable_sort does.)
void SortByPlace(std::vector<Placed>& items) {
  std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
    const float ay = a.place.Center().y, by = b.place.Center().y;
    return ay != by ? ay < by : a.index < b.index;
  });
  for (size_t start = 0; start < items.size();) {
    const Rect& first = items[start].place;
    size_t end = start + 1;
    while (end < items.size() && items[end].place.Center().y <= first.y + first.h) ++end;
    std::sort(items.begin() + start, items.begin() + end, [](const Placed& a, const Placed& b) {
      const float ax = a.place.Center().x, bx = b.place.Center().x;
      return ax != bx ? ax < bx : a.index < b.index;
    });
    start = end;
  }
}

}  // namespace

Rect Focus::PlaceOf(const Object& item) const {
  if (const auto* widget = item.GetComponent<Widget>()) return widget->CanvasRect();
  const auto* box = item.GetComponent<BoxCollider>();
  const Camera* camera = item.GetScene().MainCamera();
  if (!box || !camera) return {};
  const Mat4& toWorld = item.GetTransform().LocalToWorld();
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{box->center.x + box->size.x * ((corner & 1) ? 0.5f : -0.5f),
                     box->center.y + box->size.y * ((corner & 2) ? 0.5f : -0.5f),
                     box->center.z + box->size.z * ((corner & 4) ? 0.5f : -0.5f)};
    const Vec3 at = camera->WorldToCanvas(toWorld.TransformPoint(local));
    x0 = std::min(x0, at.x);
    y0 = std::min(y0, at.y);
    x1 = std::max(x1, at.x);
    y1 = std::max(y1, at.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Focus::MakeOrder(const Scene& scene, std::vector<Object*>& order) const {
  EventSystem& events = engine_.GetEvents();
  const ModalScreen* modal = events.FrontModal();
  Scratch& s = scratch_;
  s.blockers.clear();
  s.widgetItems.clear();
  s.items.clear();
  const std::vector<Component*>& live = scene.LiveComponents();
  for (size_t i = 0; i < live.size(); ++i) {
    Component* c = live[i];
    Object& o = c->GetObject();
    if (auto* w = dynamic_cast<const Widget*>(c);
        w && w->enabled && w->raycastTarget && w->blocksRaycasts)
      s.blockers.push_back({&o, w->HitRect(), i});
    const bool names = dynamic_cast<Pressable*>(c) || dynamic_cast<TextInput*>(c);
    if (names && IsWidgetItem(o) && (!modal || Within(o, modal->GetObject())))
      s.widgetItems.push_back({&o, PlaceOf(o), i});
    const auto* box = o.GetComponent<BoxCollider>();
    if (dynamic_cast<FocusFigure*>(c) && !modal && FigureOf(o) && box && box->enabled) {
      const Rect place = PlaceOf(o);
      if (!events.FrontHit(engine_.GetCanvas().CanvasToScreen(place.Center())))
        s.items.push_back({&o, place, i});
    }
  }
  const Rect canvas{0, 0, Canvas::WIDTH, Canvas::HEIGHT};
  for (const Placed& item : s.widgetItems) {
    const Vec2 centre = item.place.Center();
    const bool hidden = std::any_of(s.blockers.begin(), s.blockers.end(), [&](const Placed& b) {
      return b.index > item.index && b.place.Contains(centre) && !Within(*b.item, *item.item);
    });
    const bool listed = std::any_of(s.items.begin(), s.items.end(),
                                    [&](const Placed& p) { return p.item == item.item; });
    if (!hidden && !listed && canvas.Contains(centre)) s.items.push_back(item);
  }
  SortByPlace(s.items);
  order.clear();
  for (const Placed& p : s.items) order.push_back(p.item);
}

const std::vector<Object*>& Focus::Order() const {
  Scene* scene = engine_.CurrentScene();
  const uint64_t revision = scene ? scene->TreeRevision() : 0;
  if (revision == orderRevision_ && scene) return order_;
  orderRevision_ = revision;
  std::vector<Object*>& made = scratch_.order;
  made.clear();
  if (scene) MakeOrder(*scene, made);
  if (made != order_) {
    order_.swap(made);
    ++generation_;
  }
  return order_;
}

bool Focus::InOrder(const Object* item) const {
  const std::vector<Object*>& order = Order();
  return item && std::find(order.begin(), order.end(), item) != order.end();
}

Object* Focus::ItemOf(Object* object) const {
  for (Object* o = object; o; o = o->Parent())
    if (IsWidgetItem(*o) || FigureOf(*o)) return o;
  return nullptr;
}

void Focus::MoveTo(Object* item, bool ring, bool textFollows) {
  // The ring shows what moved only while it shows, or as it comes or goes.
  const bool drawn = ring || ringVisible_;
  if (item != focused_) {
    EndKeyHold();
    if (textFollows) {
      // A text input with the focus has the typing, as a page's field has.
      EventSystem& events = engine_.GetEvents();
      TextInput* input = item ? item->GetComponent<TextInput>() : nullptr;
      if (events.FocusedInput() != input) events.Focus(input);
    }
    focused_ = item;
    Changed(drawn);
  }
  if (ring != ringVisible_) {
    ringVisible_ = ring;
    Changed(drawn);
  }
}

void Focus::FocusOn(Object* item) {
  Object* to = InOrder(item) ? item : nullptr;
  if (!to) earlier_.clear();
  MoveTo(to, true, true);
}

void Focus::Move(int step) {
  const std::vector<Object*>& order = Order();
  if (order.empty()) return MoveTo(nullptr, true, true);
  const auto at = std::find(order.begin(), order.end(), focused_);
  const auto n = static_cast<long>(order.size());
  long next = step > 0 ? 0 : n - 1;
  if (at != order.end()) next = ((at - order.begin()) + step + n) % n;
  MoveTo(order[static_cast<size_t>(next)], true, true);
}

bool Focus::KeysTyped() const {
  Scene* scene = engine_.CurrentScene();
  if (engine_.GetEvents().FocusedInput()) return true;
  if (!scene) return false;
  const std::vector<KeyEntry*>& entries = entries_.Of(*scene);
  return std::any_of(entries.begin(), entries.end(), [](const KeyEntry* e) { return e->enabled; });
}

bool Focus::TakeKey(Key key) {
  if (key == Key::Tab || key == Key::ShiftTab) {
    Move(key == Key::Tab ? 1 : -1);
    return true;
  }
  if (key != Key::Enter && key != Key::Space) return false;
  // Until a key moved the focus, Enter and Space keep their meanings (the welcome screen's go
  // on, an alert's OK); a field or an entry that has the typing keeps them too.
  if (!ringVisible_ || !InOrder(focused_) || KeysTyped()) return false;
  if (!keyHold_) Press(key);
  return true;
}

void Focus::Press(Key key) {
  if (auto* hold = focused_->GetComponent<HoldButton>(); hold && hold->enabled) {
    keyHold_ = hold;
    holdKey_ = key;
    holdFrame_ = engine_.GetClock().frameCount;
    if (hold->onDown) hold->onDown();
  } else if (auto* button = focused_->GetComponent<Button>(); button && button->enabled) {
    if (button->onClick) button->onClick();
  } else if (auto* input = focused_->GetComponent<TextInput>()) {
    engine_.GetEvents().Focus(input);
  } else if (FocusFigure* figure = FigureOf(*focused_)) {
    figure->PressedByKey();
  }
}

void Focus::KeyReleased(Key key) {
  if (!keyHold_ || key != holdKey_) return;
  // A hold lasts a frame at least, so a key that went down and up within one still holds.
  if (engine_.GetClock().frameCount == holdFrame_)
    releaseAtEnd_ = true;
  else
    EndKeyHold();
}

void Focus::EndKeyHold() {
  HoldButton* hold = std::exchange(keyHold_, nullptr);
  releaseAtEnd_ = false;
  if (hold && hold->onUp) hold->onUp();
}

void Focus::PointerPressed(Object* target) {
  earlier_.clear();
  MoveTo(ItemOf(target), false, false);
}

void Focus::EndFrame() {
  if (releaseAtEnd_ || (keyHold_ && !keyHold_->GetObject().ActiveInHierarchy())) EndKeyHold();
  Settle();
}

void Focus::Settle() {
  if (!focused_ && earlier_.empty()) return;  // nothing lost its focus, nothing to go back to
  const std::vector<Object*>& order = Order();
  if (focused_ && InOrder(focused_)) return;
  if (!ringVisible_) {
    earlier_.clear();
    return MoveTo(nullptr, false, false);
  }
  for (size_t i = earlier_.size(); i-- > 0;)
    if (InOrder(earlier_[i])) {
      Object* back = earlier_[i];
      earlier_.resize(i);
      return MoveTo(back, true, true);
    }
  if (focused_) {
    if (earlier_.size() == REMEMBERED) earlier_.erase(earlier_.begin());
    earlier_.push_back(focused_);
  }
  MoveTo(order.empty() ? nullptr : order.front(), true, true);
}

void Focus::Changed(bool drawn) {
  ++generation_;
  if (drawn) engine_.RequestFrame();
}

void Focus::Reset() {
  focused_ = nullptr;
  earlier_.clear();
  order_.clear();
  orderRevision_ = 0;
  keyHold_ = nullptr;
  releaseAtEnd_ = false;
  ++generation_;
}

}  // namespace engine
