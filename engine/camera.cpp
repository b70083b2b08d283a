/*
 * Maps world positions to canvas points and canvas points back to world rays, and tests rays
 * against boxes. WorldToCanvas and CanvasRay are inverse mappings, so the aspect, field of view
 * and flipped y must agree in both.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

static constexpr float ASPECT = Canvas::WIDTH / Canvas::HEIGHT;

Mat4 Camera::ViewProjection() const {
  const Transform& t = GetTransform();
  return Mat4::Perspective(fieldOfView, ASPECT, nearPlane, farPlane) *
         Mat4::View(t.Position(), t.Rotation());
}

Vec3 Camera::WorldToCanvas(Vec3 world) const {
  const Transform& t = GetTransform();
  Vec3 view = t.Rotation().Inverse().Rotate(world - t.Position());
  float f = 1.f / std::tan(fieldOfView * DEG_TO_RAD * 0.5f);
  // Keeps the division finite at or behind the camera; the returned z is the unclamped depth, so z
  // <= 0 still marks such points.
  float depth = std::max(view.z, 1e-6f);
  float ndcX = view.x * f / ASPECT / depth, ndcY = view.y * f / depth;
  return {(ndcX + 1) * 0.5f * Canvas::WIDTH, (1 - ndcY) * 0.5f * Canvas::HEIGHT, view.z};
}

Ray Camera::CanvasRay(Vec2 p) const {
  const Transform& t = GetTransform();
  float ndcX = p.x / Canvas::WIDTH * 2 - 1, ndcY = 1 - p.y / Canvas::HEIGHT * 2;
  float tanHalf = std::tan(fieldOfView * DEG_TO_RAD * 0.5f);
  Vec3 dir{ndcX * tanHalf * ASPECT, ndcY * tanHalf, 1};
  return {t.Position(), Normalize(t.Rotation().Rotate(dir))};
}

float BoxCollider::Intersect(const Ray& ray) const {
  const Transform& t = GetTransform();
  Vec3 o = t.InverseTransformPoint(ray.origin) - center;
  Vec3 d = t.InverseTransformDirection(ray.direction);
  float o3[3] = {o.x, o.y, o.z}, d3[3] = {d.x, d.y, d.z},
        h3[3] = {size.x / 2, size.y / 2, size.z / 2};
  // Starting at 0 drops whatever lies behind the origin: a ray that begins inside the box returns
  // 0, and a box wholly behind makes tFar negative, a miss.
  float tNear = 0, tFar = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces would divide by about zero; it misses only if it starts
    // outside them.
    if (std::fabs(d3[i]) < 1e-12f) {
      if (std::fabs(o3[i]) > h3[i]) return -1;
      continue;
    }
    float t1 = (-h3[i] - o3[i]) / d3[i], t2 = (h3[i] - o3[i]) / d3[i];
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return -1;
  }
  return tNear;
}

}  // namespace engine
