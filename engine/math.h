// Small vector, quaternion and matrix types for the scene. The coordinate system is left-handed
// with y up and z pointing away from the viewer; a positive yaw turns clockwise seen from above.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
};

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline Vec3 Normalize(Vec3 v) {
  float len = Length(v);
  return len > 0 ? v * (1 / len) : v;
}

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.f;

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  // Euler angles in degrees, applied as roll (z), then pitch (x), then yaw (y).
  static Quat FromEuler(Vec3 degrees);
  Vec3 ToEuler() const;  // degrees, each in [0, 360)
  Quat operator*(Quat o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Inverse() const { return {-x, -y, -z, w}; }
};

// Column-major 4×4 matrix, as GL takes it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
  // View matrix of an eye at `eye` with rotation `r` (looking along its +z).
  static Mat4 View(Vec3 eye, Quat r);
  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine
