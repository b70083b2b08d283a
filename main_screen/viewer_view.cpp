// The viewer by hand: a drag on the figure turns it (sideways) and tilts it (up and down, within
// TILT_LIMIT, so the top of the head and the soles come into view); the wheel and two fingers
// pinching zoom the camera, within the same limits.
// The tilt turns the body about its middle, across the view, so the turn buttons keep spinning
// it about its own upright axis; the body then rests on the pedestal: its lowest point, however
// it is turned, on the pedestal's top, where its feet stand untilted.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "engine/camera.h"
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

namespace {

float Spread(const std::map<engine::PointerId, engine::Vec2>& two) {
  const engine::Vec2 a = two.begin()->second, b = std::next(two.begin())->second;
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void SceneMainManager::ViewerDragStep() {
  engine::Engine& engine = GetEngine();
  engine::Input& input = engine.GetInput();
  if (!input.PointerHeld() || !panelShow->ActiveSelf() || PanelOverScreen()) {
    grabs.clear();
    return;
  }
  const auto& held = input.HeldPointers();
  std::erase_if(grabs, [&](const auto& grab) { return !held.contains(grab.first); });
  // A finger put down starts a new gesture with the ones already there, from where they are.
  bool regrip = false;
  for (auto [id, px] : held)
    // A press on a button is that button's, not the start of a drag.
    if (input.PointerDownThisFrame(id) && grabs.size() < 2 &&
        engine.Events().RaycastAll(px).empty()) {
      grabs[id] = {};
      regrip = true;
    }
  std::map<engine::PointerId, engine::Vec2> now;
  for (auto [id, last] : grabs) now[id] = engine.GetCanvas().ScreenToCanvas(held.at(id));
  if (!regrip && now.size() == 1) {
    const engine::Vec2 at = now.begin()->second, last = grabs.begin()->second;
    const float dx = at.x - last.x, dy = at.y - last.y;
    if (dx != 0) showBodyTransform->Rotate({0, dx * DRAG_DEGREES, 0});
    // Pulled down, the front goes down and the top of the head comes into view.
    if (dy != 0) TiltViewer(-dy * DRAG_DEGREES);
    if (dx != 0 || dy != 0) engine.RequestFrame();
  }
  // Fingers spread apart bring the figure closer, by as much as they spread.
  if (!regrip && now.size() == 2 && Spread(grabs) > 0 && Spread(now) > 0)
    ScaleViewerZoom(Spread(grabs) / Spread(now));
  grabs = std::move(now);
}

void SceneMainManager::TiltViewer(float degrees) {
  const float tilt = std::clamp(viewerTilt + degrees, -TILT_LIMIT, TILT_LIMIT);
  const float applied = tilt - viewerTilt;
  viewerTilt = tilt;
  engine::Transform& body = *showBodyTransform;
  // Before the body's own rotation, so the axis stays across the view whatever the turn.
  body.localRotation = engine::Quat::FromEuler({applied, 0, 0}) * body.localRotation;
  StandViewerOnPedestal();
  GetEngine().RequestFrame();
}

void SceneMainManager::StandViewerOnPedestal() {
  engine::Transform& body = *showBodyTransform;
  // Over the pedestal as a tilt about the middle leaves it, and as low as its lowest corner of
  // the first layer lets it (the second layer may dip into the top, as the soles' do upright).
  const engine::Vec3 middle{0, 16 * body.localScale.y, 0};
  engine::Vec3 at = middle - engine::Quat::FromEuler({viewerTilt, 0, 0}).Rotate(middle);
  float lowest = 0;  // untilted, the soles: where the scene stood it
  bool first = true;
  for (size_t i = 0; i < BODY_LAYER_PARTS && viewerTilt != 0; ++i) {
    const BodyPart& part = *characterShow->body->parts[i];
    const engine::Vec3 c = part.GetTransform().localPosition;
    const engine::Vec3 half{part.front->GetTransform().localScale.x / 2,
                            part.front->GetTransform().localScale.y / 2,
                            part.left->GetTransform().localScale.x / 2};
    for (float sx : {-1.f, 1.f})
      for (float sy : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
          const engine::Vec3 corner{c.x + sx * half.x, c.y + sy * half.y, c.z + sz * half.z};
          const float y = body.localRotation.Rotate(corner * body.localScale.y).y;
          lowest = first ? y : std::min(lowest, y);
          first = false;
        }
  }
  at.y = -lowest;
  if (!(at == body.localPosition)) body.localPosition = at;
}

void SceneMainManager::ZoomViewer(float wheelSteps) {
  ScaleViewerZoom(std::pow(ZOOM_STEP, wheelSteps));
}

void SceneMainManager::ScaleViewerZoom(float factor) {
  viewerZoom = std::clamp(viewerZoom * factor, ZOOM_MIN, ZOOM_MAX);
  if (engine::Camera* camera = GetObject().GetScene().MainCamera()) {
    if (baseFieldOfView <= 0) baseFieldOfView = camera->fieldOfView;  // the scene's own
    camera->fieldOfView = baseFieldOfView * viewerZoom;
  }
  GetEngine().RequestFrame();
}

void SceneMainManager::ResetViewerView() {
  TiltViewer(-viewerTilt);
  viewerZoom = 1;
  ZoomViewer(0);
}
