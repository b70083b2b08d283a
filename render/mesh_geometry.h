// Triangles of the engine's unit meshes in world space, with the light of each face folded into
// the vertex colour: the renderer rebuilds them on the CPU every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"
#include "render/face_atlas.h"

namespace render {

struct MeshVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;
  float lift;  // Material::depthLift
};

// How bright a face with this world normal is: ambient light plus a gentle key light from the
// upper front left, so the sides of a cuboid read apart.
float FaceLight(engine::Vec3 worldNormal);

// The unit quad (xy plane, facing -z) under `world`, texture `uv` from its (-0.5, -0.5) corner.
void AppendQuad(std::vector<MeshVertex>& out, const engine::Mat4& world, const UvRect& uv,
                engine::Color color, float lift = 0);
// The unit cube under `world`, the same texture rectangle on every face.
void AppendCube(std::vector<MeshVertex>& out, const engine::Mat4& world, const UvRect& uv,
                engine::Color color, float lift = 0);
// Whichever of the two `mesh` is.
void AppendMesh(std::vector<MeshVertex>& out, bool cube, const engine::Mat4& world,
                const UvRect& uv, engine::Color color, float lift = 0);

}  // namespace render
