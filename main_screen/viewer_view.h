// The viewer by hand: a drag on the figure turns it (sideways) and tilts it (up and down, within
// TILT_LIMIT, so the top of the head and the soles come into view); the wheel and two fingers
// pinching zoom the camera, within the same limits.
// The tilt turns the body about its middle, across the view, so the turn buttons keep spinning
// it about its own upright axis; the body then rests on the pedestal: its lowest point, however
// it is turned and posed, on the pedestal's top, where its feet stand untilted.
#pragma once

#include <cstddef>
#include <map>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine
namespace skin_model {
class Character;
class IdlePose;
}  // namespace skin_model

namespace main_screen {

// The viewer figure's tilt and zoom and the fingers that change them. The main screen owns one
// and hands it the viewer's figure once the scene has made it.
class ViewerView {
 public:
  static constexpr float TILT_LIMIT = 80;      // degrees either way: the head's top, the soles
  static constexpr float DRAG_DEGREES = 0.5f;  // per canvas unit dragged
  static constexpr float ZOOM_STEP = 0.9f, ZOOM_MIN = 0.35f, ZOOM_MAX = 1.3f;
  static constexpr size_t BODY_LAYER_PARTS = 6;  // Body::parts begins with the first layer

  // The figure whose body turns and tilts (and its idle pose, where the body has one); the
  // camera is its scene's main camera.
  void Attach(engine::Engine& engine, skin_model::Character& figure);

  float Tilt() const { return tilt_; }
  float Zoom() const { return zoom_; }
  // One frame of the pointers held down; `open`: the viewer shows, with no panel over it.
  void DragStep(bool open);
  void TiltBy(float degrees);
  // Sets the body down on the pedestal as its tilt and turn leave it.
  void StandOnPedestal();
  void ZoomBy(float wheelSteps);
  // Multiplies the zoom (a field of view's scale: below 1 is closer), within the wheel's limits.
  void ScaleZoom(float factor);
  // Untilted at the scene's own field of view.
  void Reset();

 private:
  engine::Engine* engine_ = nullptr;
  skin_model::Character* figure_ = nullptr;
  engine::Transform* body_ = nullptr;
  const skin_model::IdlePose* pose_ = nullptr;
  float tilt_ = 0, zoom_ = 1, baseFieldOfView_ = 0;
  // The pointers that went down on the viewer off its buttons (at most two: a drag or a pinch),
  // each at its canvas point as of the last frame.
  std::map<engine::PointerId, engine::Vec2> grabs_;
};

}  // namespace main_screen
