// The viewer by hand: a drag on the figure turns it (sideways) and tilts it (up and down, within
// TILT_LIMIT, so the top of the head and the soles come into view); the wheel zooms the camera.
// The tilt turns the body about its middle, across the view, so the turn buttons keep spinning
// it about its own upright axis.
#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

void SceneMainManager::ViewerDragStep() {
  engine::Engine& engine = GetEngine();
  engine::Input& input = engine.GetInput();
  if (!input.PointerHeld() || !panelShow->ActiveSelf() || PanelOverScreen()) {
    dragLast.reset();
    return;
  }
  engine::Vec2 at = engine.GetCanvas().ScreenToCanvas(input.PointerPosition());
  if (input.PointerDownThisFrame()) {
    // A press on a button is that button's, not the start of a drag.
    if (engine.Events().RaycastAll(input.PointerPosition()).empty()) dragLast = at;
    return;
  }
  if (!dragLast) return;
  const float dx = at.x - dragLast->x, dy = at.y - dragLast->y;
  dragLast = at;
  if (dx != 0) showBodyTransform->Rotate({0, dx * DRAG_DEGREES, 0});
  // Pulled down, the front goes down and the top of the head comes into view.
  if (dy != 0) TiltViewer(-dy * DRAG_DEGREES);
  engine.RequestFrame();
}

void SceneMainManager::TiltViewer(float degrees) {
  const float tilt = std::clamp(viewerTilt + degrees, -TILT_LIMIT, TILT_LIMIT);
  const float applied = tilt - viewerTilt;
  viewerTilt = tilt;
  engine::Transform& body = *showBodyTransform;
  // Before the body's own rotation, so the axis stays across the view whatever the turn.
  body.localRotation = engine::Quat::FromEuler({applied, 0, 0}) * body.localRotation;
  // The body stands on its feet; it tilts about its middle, which stays where it was.
  const engine::Vec3 middle{0, 16 * body.localScale.y, 0};
  body.localPosition = middle - engine::Quat::FromEuler({viewerTilt, 0, 0}).Rotate(middle);
  GetEngine().RequestFrame();
}

void SceneMainManager::ZoomViewer(float wheelSteps) {
  viewerZoom = std::clamp(viewerZoom * std::pow(ZOOM_STEP, wheelSteps), ZOOM_MIN, ZOOM_MAX);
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
