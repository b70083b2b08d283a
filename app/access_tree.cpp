#include "app/access_tree.h"

#include <algorithm>
#include <cfloat>

#include "engine/camera.h"
#include "engine/event_system.h"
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

// A figure of the grid that shows a skin and opens it when tapped (the viewer's figure opens
// nothing).
const skin_model::Character* TappableFigure(const engine::Object& object) {
  const auto* figure = object.GetComponent<skin_model::Character>();
  const auto* pick = object.GetComponent<engine::BoxCollider>();
  if (!figure || !pick || !pick->enabled || !figure->clickedHandler || !figure->HasSkin())
    return nullptr;
  return figure;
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

// The canvas rect of a figure's pick volume as the camera shows it.
engine::Rect FigureRect(const engine::Object& object) {
  const auto* pick = object.GetComponent<engine::BoxCollider>();
  const engine::Camera* camera = object.GetScene().MainCamera();
  if (!camera) return {};
  const engine::Mat4& world = object.GetTransform().LocalToWorld();
  float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 local{pick->center.x + pick->size.x * ((corner & 1) ? 0.5f : -0.5f),
                             pick->center.y + pick->size.y * ((corner & 2) ? 0.5f : -0.5f),
                             pick->center.z + pick->size.z * ((corner & 4) ? 0.5f : -0.5f)};
    const engine::Vec3 p = camera->WorldToCanvas(world.TransformPoint(local));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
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
    if (dynamic_cast<engine::Widget*>(c) || dynamic_cast<engine::Pressable*>(c) ||
        dynamic_cast<engine::TextInput*>(c) || dynamic_cast<engine::ModalScreen*>(c) ||
        dynamic_cast<skin_model::Character*>(c))
      sources_.push_back(c);
  return sources_;
}

bool AccessTree::Refresh(engine::Engine& engine) {
  taking_.clear();
  const engine::Scene* scene = engine.CurrentScene();
  if (scene) {
    const std::vector<engine::Component*>& sources = Sources(*scene);
    const engine::Object* layer = TopLayer(sources);
    const engine::TextInput* typing = engine.GetEvents().FocusedInput();
    auto add = [&](AccessRole role, engine::Object& object, const std::string& name,
                   engine::Rect rect) -> AccessNode& {
      AccessNode& node = taking_.emplace_back();
      node.role = role;
      node.object = &object;
      node.name = name;
      node.rect = rect;
      node.live = role == AccessRole::Text && Announced(object);
      return node;
    };
    for (engine::Component* c : sources) {
      engine::Object& object = c->GetObject();
      if (!c->enabled || !Within(object, layer)) continue;
      const auto* widget = object.GetComponent<engine::Widget>();
      if (dynamic_cast<engine::Pressable*>(c)) {
        if (widget && widget->enabled && widget->raycastTarget)
          add(AccessRole::Button, object,
              SpokenName(widget, object.GetComponentInChildren<engine::Text>()),
              widget->CanvasRect());
      } else if (auto* input = dynamic_cast<engine::TextInput*>(c)) {
        AccessNode& node = add(
            AccessRole::TextBox, object,
            widget && !widget->accessibleName.empty() ? widget->accessibleName : input->placeholder,
            widget ? widget->CanvasRect() : engine::Rect{});
        node.value = input->GetText();
        node.focused = input == typing;
      } else if (auto* figure = dynamic_cast<skin_model::Character*>(c)) {
        if (TappableFigure(object) && figure->label)
          add(AccessRole::Button, object, "Skin " + figure->label->text, FigureRect(object));
      } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
        if (text->text.empty() || text->color.a <= 0 || PartOfItem(object)) continue;
        bool standIn = false;
        for (const engine::Object* o = &object; o && !standIn; o = o->Parent())
          if (const auto* w = o->GetComponent<engine::Widget>()) standIn = w->tapStandIn;
        add(standIn ? AccessRole::Button : AccessRole::Text, object, SpokenName(nullptr, text),
            text->CanvasRect());
      }
    }
    ReadingOrder(taking_);
  }
  if (taking_ == nodes_) return false;
  std::swap(taking_, nodes_);
  return true;
}

bool AccessTree::Press(engine::Engine& engine, size_t index) const {
  if (index >= nodes_.size() || nodes_[index].role == AccessRole::Text) return false;
  const engine::Vec2 at = engine.GetCanvas().CanvasToScreen(nodes_[index].rect.Center());
  engine.GetInput().PointerDown(at, ASSISTIVE_POINTER);
  engine.GetInput().PointerUp(at, ASSISTIVE_POINTER);
  return true;
}

}  // namespace app
