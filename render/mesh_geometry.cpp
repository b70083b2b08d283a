// AppendQuad / AppendCube: two triangles per face, normal from the transformed edges (so any
// scale is right), light per face; the cube's faces are quads turned outwards.
#include "render/mesh_geometry.h"

#include <algorithm>
#include <array>

namespace render {

namespace {

constexpr float AMBIENT = 0.6f;
constexpr float KEY_LIGHT = 0.4f;
const engine::Vec3 TOWARDS_LIGHT = engine::Normalize({-0.35f, 0.8f, -0.5f});

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

std::array<engine::Mat4, 6> CubeFaces() {
  struct Face {
    engine::Vec3 offset, euler;
  };
  constexpr Face FACES[6] = {{{0, 0, -0.5f}, {0, 0, 0}},  {{0, 0, 0.5f}, {0, 180, 0}},
                             {{0.5f, 0, 0}, {0, -90, 0}}, {{-0.5f, 0, 0}, {0, 90, 0}},
                             {{0, 0.5f, 0}, {90, 0, 0}},  {{0, -0.5f, 0}, {-90, 0, 0}}};
  std::array<engine::Mat4, 6> out;
  for (int i = 0; i < 6; ++i)
    out[i] = engine::Mat4::Trs(FACES[i].offset, engine::Quat::FromEuler(FACES[i].euler), {1, 1, 1});
  return out;
}

}  // namespace

float FaceLight(engine::Vec3 n) {
  return std::min(1.f, AMBIENT + KEY_LIGHT * std::max(0.f, engine::Dot(n, TOWARDS_LIGHT)));
}

void AppendQuad(std::vector<MeshVertex>& out, const engine::Mat4& world, const UvRect& uv,
                engine::Color color, float lift) {
  // The quad faces its local -z; a mirrored transform (a negative scale) turns that side round,
  // so the outward normal is the plane's normal on the side that -z goes to.
  engine::Vec3 outward = engine::Normalize(
      engine::Cross(world.TransformDirection({0, 1, 0}), world.TransformDirection({1, 0, 0})));
  if (engine::Dot(outward, world.TransformDirection({0, 0, -1})) < 0) outward = outward * -1.f;
  float light = FaceLight(outward);
  uint8_t r = Channel(color.r * light), g = Channel(color.g * light), b = Channel(color.b * light);
  std::array<MeshVertex, 4> corners = {{
      {-0.5f, -0.5f, 0, uv.u0, uv.v0, r, g, b, 255, lift},
      {0.5f, -0.5f, 0, uv.u1, uv.v0, r, g, b, 255, lift},
      {0.5f, 0.5f, 0, uv.u1, uv.v1, r, g, b, 255, lift},
      {-0.5f, 0.5f, 0, uv.u0, uv.v1, r, g, b, 255, lift},
  }};
  std::array<engine::Vec3, 4> at;
  for (size_t i = 0; i < corners.size(); ++i) {
    MeshVertex& v = corners[i];
    at[i] = world.TransformPoint({v.x, v.y, 0});
    v.x = at[i].x;
    v.y = at[i].y;
    v.z = at[i].z;
  }
  // Every triangle winds the same way seen from outside, mirrored or not, so culling drops the
  // faces that look away from the camera and never the ones that look at it.
  const bool turned = engine::Dot(engine::Cross(at[1] - at[0], at[2] - at[0]), outward) > 0;
  constexpr std::array<int, 6> STRAIGHT = {0, 1, 2, 0, 2, 3}, REVERSED = {0, 2, 1, 0, 3, 2};
  for (int index : turned ? REVERSED : STRAIGHT) out.push_back(corners[index]);
}

void AppendCube(std::vector<MeshVertex>& out, const engine::Mat4& world, const UvRect& uv,
                engine::Color color, float lift) {
  static const std::array<engine::Mat4, 6> FACES = CubeFaces();
  for (const engine::Mat4& face : FACES) AppendQuad(out, world * face, uv, color, lift);
}

void AppendMesh(std::vector<MeshVertex>& out, bool cube, const engine::Mat4& world,
                const UvRect& uv, engine::Color color, float lift) {
  if (cube)
    AppendCube(out, world, uv, color, lift);
  else
    AppendQuad(out, world, uv, color, lift);
}

}  // namespace render
