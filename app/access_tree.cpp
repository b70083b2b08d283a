#include "app/access_tree.h"

#include <algorithm>

#include "engine/modal_screen.h"
#include "engine/widgets.h"
#include "skin_model/character.h"

namespace app {

namespace {

bool CoversCanvas(const engine::Rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= engine::Canvas::WIDTH &&
         r.y + r.h >= engine::Canvas::HEIGHT;
}

bool Within(const engine::Object& object, const engine::Object* layer) {
  if (!layer) return true;
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (o == layer) return true;
  return false;
}

// A figure that a tap would open now (a grid figure with a skin; the viewer's opens nothing).
bool TappableFigure(const engine::Object& object) {
  const auto* figure = object.GetComponent<engine::FocusFigure>();
  return figure && figure->TakesFocus();
}

// Whether `object` lies on something a screen reader is offered whole, with its own words: a
// button, a text box or a figure, whose labels are not texts of their own.
bool PartOfItem(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (o->GetComponent<engine::Pressable>() || o->GetComponent<engine::TextInput>() ||
        TappableFigure(*o))
      return true;
  return false;
}

bool Announced(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (const auto* w = o->GetComponent<engine::Widget>(); w && w->announced) return true;
  return false;
}

// What a screen reader calls a widget: the name given to it, else its text's.
const std::string& SpokenName(const engine::Widget* widget, const engine::Text* text) {
  static const std::string none;
  if (widget && !widget->accessibleName.empty()) return widget->accessibleName;
  if (!text) return none;
  return text->accessibleName.empty() ? text->text : text->accessibleName;
}

// Rows from the top, each from the left: a node joins the row of the node above it while its
// centre lies within that node's height.
void ReadingOrder(std::vector<AccessNode>& nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), [](const AccessNode& a, const AccessNode& b) {
    return a.rect.Center().y < b.rect.Center().y;
  });
  for (auto row = nodes.begin(); row != nodes.end();) {
    const float bottom = row->rect.y + row->rect.h;
    auto end = std::find_if(row, nodes.end(),
                            [&](const AccessNode& n) { return n.rect.Center().y >= bottom; });
    if (end == row) ++end;
    std::stable_sort(row, end,
                     [](const AccessNode& a, const AccessNode& b) { return a.rect.x < b.rect.x; });
    row = end;
  }
}

// The object whose subtree holds everything a pointer can reach now: the front one of the
// screens over the app (a panel that covers the canvas and takes every press, an ad's screen);
// null when none shows and the whole scene is reachable.
const engine::Object* TopLayer(const std::vector<engine::Component*>& sources) {
  const engine::Object* top = nullptr;
  for (engine::Component* c : sources) {
    if (!c->enabled) continue;
    if (dynamic_cast<engine::ModalScreen*>(c)) top = &c->GetObject();
    if (auto* w = dynamic_cast<engine::Widget*>(c);
        w && w->raycastTarget && w->blocksRaycasts && CoversCanvas(w->HitRect()))
      top = &c->GetObject();
  }
  return top;
}

}  // namespace

const std::vector<engine::Component*>& AccessTree::Sources(const engine::Scene& scene) {
  if (scene.TreeRevision() == sourcesRevision_) return sources_;
  sourcesRevision_ = scene.TreeRevision();
  sources_.clear();
  for (engine::Component* c : scene.LiveComponents())
    if (dynamic_cast<engine::Widget*>(c) || dynamic_cast<engine::ModalScreen*>(c))
      sources_.push_back(c);
  return sources_;
}

void AccessTree::AddItems(engine::Focus& focus) {
  const engine::Object* focused = focus.Focused();
  for (engine::Object* item : focus.Order()) {
    AccessNode& node = taking_.emplace_back();
    node.object = item;
    node.rect = focus.PlaceOf(*item);
    node.focused = item == focused;
    const auto* widget = item->GetComponent<engine::Widget>();
    if (const auto* input = item->GetComponent<engine::TextInput>()) {
      node.role = AccessRole::TextBox;
      node.name =
          widget && !widget->accessibleName.empty() ? widget->accessibleName : input->placeholder;
      node.value = input->GetText();
    } else if (const auto* figure = item->GetComponent<skin_model::Character>()) {
      node.role = AccessRole::Button;
      node.name = figure->label ? "Skin " + figure->label->text : "Skin";
    } else {
      node.role = AccessRole::Button;
      node.name = SpokenName(widget, item->GetComponentInChildren<engine::Text>());
    }
  }
}

void AccessTree::AddTexts(const engine::Scene& scene) {
  const std::vector<engine::Component*>& sources = Sources(scene);
  const engine::Object* layer = TopLayer(sources);
  for (engine::Component* c : sources) {
    auto* text = dynamic_cast<engine::Text*>(c);
    if (!text || !text->enabled || text->text.empty() || text->color.a <= 0) continue;
    engine::Object& object = c->GetObject();
    if (!Within(object, layer) || PartOfItem(object)) continue;
    bool standIn = false;
    for (const engine::Object* o = &object; o && !standIn; o = o->Parent())
      if (const auto* w = o->GetComponent<engine::Widget>()) standIn = w->tapStandIn;
    AccessNode& node = taking_.emplace_back();
    node.role = standIn ? AccessRole::Button : AccessRole::Text;
    node.object = &object;
    node.name = SpokenName(nullptr, text);
    node.rect = text->CanvasRect();
    node.live = !standIn && Announced(object);
  }
}

bool AccessTree::Refresh(engine::Engine& engine) {
  Release(engine);
  taking_.clear();
  if (const engine::Scene* scene = engine.CurrentScene()) {
    AddItems(engine.GetFocus());
    AddTexts(*scene);
    ReadingOrder(taking_);
  }
  if (taking_ == nodes_) return false;
  std::swap(taking_, nodes_);
  return true;
}

bool AccessTree::Focus(engine::Engine& engine, size_t index) const {
  if (index >= nodes_.size() || nodes_[index].role == AccessRole::Text) return false;
  engine::Focus& focus = engine.GetFocus();
  if (focus.Focused() == nodes_[index].object) return false;
  focus.FocusOn(nodes_[index].object);
  engine.RequestFrame();  // the ring moves
  return true;
}

bool AccessTree::Press(engine::Engine& engine, size_t index) {
  if (index >= nodes_.size() || nodes_[index].role == AccessRole::Text) return false;
  engine::Input& input = engine.GetInput();
  if (hold_) input.PointerUp(hold_->at, ASSISTIVE_POINTER);
  hold_.reset();
  const AccessNode& node = nodes_[index];
  engine::Focus& focus = engine.GetFocus();
  const std::vector<engine::Object*>& order = focus.Order();
  const bool item = std::find(order.begin(), order.end(), node.object) != order.end();
  const bool holds = node.object->GetComponent<engine::HoldButton>() != nullptr;
  // Pressed as the keys press it, so that a panel it opens takes the focus and gives it back.
  if (item) focus.FocusOn(node.object);
  if (item && node.role == AccessRole::TextBox) return true;  // the focus is its typing
  if (item && !holds) {
    input.KeyDown(engine::Key::Enter);
    input.KeyUp(engine::Key::Enter);
    return true;
  }
  const engine::Vec2 at = engine.GetCanvas().CanvasToScreen(node.rect.Center());
  input.PointerDown(at, ASSISTIVE_POINTER);
  if (holds)
    hold_ = Hold{at, engine.GetClock().frameClock + HOLD_SECONDS};
  else
    input.PointerUp(at, ASSISTIVE_POINTER);
  return true;
}

void AccessTree::Release(engine::Engine& engine) {
  if (!hold_ || engine.GetClock().frameClock < hold_->until) return;
  engine.GetInput().PointerUp(hold_->at, ASSISTIVE_POINTER);
  hold_.reset();
}

}  // namespace app
