/*
 * Builds rotations and the scene's matrices and applies them to vectors. Angles in degrees become
 * a quaternion; Trs, View and ToEuler all go through Rotate, so they share one rotation
 * convention. In products of quaternions or matrices the right factor acts first.
 */
#include "engine/math.h"

#include <algorithm>

namespace engine {

Quat Quat::FromEuler(Vec3 d) {
  auto axis = [](float deg, float ax, float ay, float az) {
    float half = deg * DEG_TO_RAD * 0.5f;
    float s = std::sin(half);
    return Quat{ax * s, ay * s, az * s, std::cos(half)};
  };
  return axis(d.y, 0, 1, 0) * axis(d.x, 1, 0, 0) * axis(d.z, 0, 0, 1);
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// This short form of q · v · q⁻¹ holds only for a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Cross(u, v) * 2.f;
  return v + t * w + Cross(u, t);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0) r += 360.f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which has to become 0.
  return r >= 360.f ? 0.f : r;
}

Vec3 Quat::ToEuler() const {
  // Rows of the rotation matrix R = Ry · Rx · Rz; see FromEuler.
  Vec3 col0 = Rotate({1, 0, 0}), col1 = Rotate({0, 1, 0}), col2 = Rotate({0, 0, 1});
  float m12 = col2.y, m02 = col2.x, m22 = col2.z, m10 = col0.y, m11 = col1.y;
  // m12 is -sin(pitch); rounding can push it just past ±1, where asin gives NaN. Pitch lands
  // within ±90, so 100 comes back as 80 with yaw and roll turned by 180.
  float pitch = std::asin(std::clamp(-m12, -1.f, 1.f));
  float yaw = std::atan2(m02, m22);
  float roll = std::atan2(m10, m11);
  return {Wrap360(pitch / DEG_TO_RAD), Wrap360(yaw / DEG_TO_RAD), Wrap360(roll / DEG_TO_RAD)};
}

Mat4 Mat4::Trs(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  Vec3 axes[3] = {r.Rotate({s.x, 0, 0}), r.Rotate({0, s.y, 0}), r.Rotate({0, 0, s.z})};
  for (int c = 0; c < 3; ++c) {
    out.At(0, c) = axes[c].x;
    out.At(1, c) = axes[c].y;
    out.At(2, c) = axes[c].z;
  }
  out.At(0, 3) = t.x;
  out.At(1, 3) = t.y;
  out.At(2, 3) = t.z;
  return out;
}

Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
  // Maps the left-handed view space (+z ahead) to GL clip space.
  Mat4 out;
  float t = 1.f / std::tan(fovY * DEG_TO_RAD * 0.5f);
  out.At(0, 0) = t / aspect;
  out.At(1, 1) = t;
  // With n = 1 and f = 3 the two depth terms are 2 and -3: depth 1 gives -1 / 1 = -1, depth 3
  // gives 3 / 3 = 1.
  out.At(2, 2) = (f + n) / (f - n);
  out.At(2, 3) = -2.f * f * n / (f - n);
  out.At(3, 2) = 1.f;
  out.At(3, 3) = 0.f;
  return out;
}

Mat4 Mat4::View(Vec3 eye, Quat r) {
  Quat inv = r.Inverse();
  Mat4 rot = Trs({}, inv, {1, 1, 1});
  // Rotating the eye back and negating it puts the eye at the origin.
  Vec3 t = inv.Rotate(eye) * -1.f;
  rot.At(0, 3) = t.x;
  rot.At(1, 3) = t.y;
  rot.At(2, 3) = t.z;
  return rot;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(r, k) * o.At(k, c);
      out.At(r, c) = sum;
    }
  return out;
}

// Leaves out the bottom row and the divide by w, so a Perspective matrix needs more than this.
Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vec3 Mat4::TransformDirection(Vec3 d) const {
  return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z,
          At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
          At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

}  // namespace engine
