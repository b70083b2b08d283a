// The scene's perspective camera. It looks along its object's +z; its picture fills the canvas.
#pragma once

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

struct Ray {
  Vec3 origin, direction;
};

class Camera : public Component {
 public:
  float fieldOfView = 40;  // vertical, degrees
  float nearPlane = 0.1f, farPlane = 100;
  Color background{0.5f, 0.7f, 0.9f, 1};

  Mat4 ViewProjection() const;
  // Canvas point of a world position; z is the depth in front of the camera.
  Vec3 WorldToCanvas(Vec3 world) const;
  Ray CanvasRay(Vec2 canvasPoint) const;
};

// Box pick volume in the object's local space.
class BoxCollider : public Component {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};
  // Distance along the ray to the box, or a negative number when it misses.
  float Intersect(const Ray& worldRay) const;
};

}  // namespace engine
