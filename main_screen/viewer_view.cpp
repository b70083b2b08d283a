#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "main_screen/viewer_view.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "skin_model/body.h"
#include "skin_model/character.h"
#include "skin_model/idle_pose.h"

namespace main_screen {

namespace {

float Spread(const std::map<engine::PointerId, engine::Vec2>& two) {
  const engine::Vec2 a = two.begin()->second, b = std::next(two.begin())->second;
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void ViewerView::Attach(engine::Engine& engine, skin_model::Character& figure) {
  engine_ = &engine;
  figure_ = &figure;
  skin_model::Body& body = *figure.GetObject().GetComponentInChildren<skin_model::Body>();
  body_ = &body.GetTransform();
  pose_ = body.GetObject().GetComponent<skin_model::IdlePose>();
}

void ViewerView::DragStep(bool open) {
  engine::Engine& engine = *engine_;
  engine::Input& input = engine.GetInput();
  if (!input.PointerHeld() || !open) {
    grabs_.clear();
    return;
  }
  const auto& held = input.HeldPointers();
  std::erase_if(grabs_, [&](const auto& grab) { return !held.contains(grab.first); });
  // A finger put down starts a new gesture with the ones already there, from where they are.
  bool regrip = false;
  for (auto [id, px] : held)
    // A press on a button is that button's, not the start of a drag.
    if (input.PointerDownThisFrame(id) && grabs_.size() < 2 &&
        engine.GetEvents().RaycastAll(px).empty()) {
      grabs_[id] = {};
      regrip = true;
    }
  std::map<engine::PointerId, engine::Vec2> now;
  for (auto [id, last] : grabs_) now[id] = engine.GetCanvas().ScreenToCanvas(held.at(id));
  if (!regrip && now.size() == 1) {
    const engine::Vec2 at = now.begin()->second, last = grabs_.begin()->second;
    const float dx = at.x - last.x, dy = at.y - last.y;
    if (dx != 0) body_->Rotate({0, dx * DRAG_DEGREES, 0});
    // Pulled down, the front goes down and the top of the head comes into view.
    if (dy != 0) TiltBy(-dy * DRAG_DEGREES);
    if (dx != 0 || dy != 0) engine.RequestFrame();
  }
  // Fingers spread apart bring the figure closer, by as much as they spread.
  if (!regrip && now.size() == 2 && Spread(grabs_) > 0 && Spread(now) > 0)
    ScaleZoom(Spread(grabs_) / Spread(now));
  grabs_ = std::move(now);
}

void ViewerView::TiltBy(float degrees) {
  const float tilt = std::clamp(tilt_ + degrees, -TILT_LIMIT, TILT_LIMIT);
  const float applied = tilt - tilt_;
  tilt_ = tilt;
  engine::Transform& body = *body_;
  // Before the body's own rotation, so the axis stays across the view whatever the turn.
  body.localRotation = engine::Quat::FromEuler({applied, 0, 0}) * body.localRotation;
  StandOnPedestal();
  engine_->RequestFrame();
}

void ViewerView::StandOnPedestal() {
  engine::Transform& body = *body_;
  // Over the pedestal as a tilt about the middle leaves it, and as low as its lowest corner of
  // the first layer lets it (the second layer may dip into the top, as the soles' do upright).
  const engine::Vec3 middle{0, 16 * body.localScale.y, 0};
  engine::Vec3 at = middle - engine::Quat::FromEuler({tilt_, 0, 0}).Rotate(middle);
  float lowest = 0;  // untilted, the soles: where the scene stood it
  bool first = true;
  // A part the idle pose turned has its corners elsewhere, tilted or not.
  const bool posed = pose_ && pose_->Phase() != 0;
  for (size_t i = 0; i < BODY_LAYER_PARTS && (tilt_ != 0 || posed); ++i) {
    const skin_model::BodyPart& part = *figure_->body->parts[i];
    const engine::Vec3 c = part.GetTransform().localPosition;
    const engine::Quat turn = part.GetTransform().localRotation;
    const engine::Vec3 half{part.front->GetTransform().localScale.x / 2,
                            part.front->GetTransform().localScale.y / 2,
                            part.left->GetTransform().localScale.x / 2};
    for (float sx : {-1.f, 1.f})
      for (float sy : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
          const engine::Vec3 corner = c + turn.Rotate({sx * half.x, sy * half.y, sz * half.z});
          const float y = body.localRotation.Rotate(corner * body.localScale.y).y;
          lowest = first ? y : std::min(lowest, y);
          first = false;
        }
  }
  at.y = -lowest;
  if (!(at == body.localPosition)) body.localPosition = at;
}

void ViewerView::ZoomBy(float wheelSteps) { ScaleZoom(std::pow(ZOOM_STEP, wheelSteps)); }

void ViewerView::ScaleZoom(float factor) {
  zoom_ = std::clamp(zoom_ * factor, ZOOM_MIN, ZOOM_MAX);
  if (engine::Camera* camera = figure_->GetObject().GetScene().MainCamera()) {
    if (baseFieldOfView_ <= 0) baseFieldOfView_ = camera->fieldOfView;  // the scene's own
    camera->fieldOfView = baseFieldOfView_ * zoom_;
  }
  engine_->RequestFrame();
}

void ViewerView::Reset() {
  TiltBy(-tilt_);
  zoom_ = 1;
  ZoomBy(0);
}

}  // namespace main_screen
