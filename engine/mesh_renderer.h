// Draws a unit mesh with the object's transform. Every renderer has a material of its own.
// Renderers that share a batch (a player figure) may be drawn together: the renderer packs
// their textures into one.
#pragma once

#include <memory>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/texture.h"

namespace engine {

class Object;

// Quad: 1 × 1 in the xy plane, facing -z, texture (0, 0) at its (-0.5, -0.5) corner.
// Cube: 1 × 1 × 1, untextured faces shaded by the light.
enum class Mesh { Quad, Cube };

struct Material {
  Color color;
  std::shared_ptr<Texture> mainTexture;
  bool cutout = false;  // transparent texels are not drawn
  // World units by which the surface is drawn nearer the camera than it lies, along each line
  // of sight: where two surfaces lie in one plane the lifted one shows, and which one does no
  // longer depends on the angle. Its outline on screen stays where it is.
  float depthLift = 0;
};

class MeshRenderer : public Component {
 public:
  Mesh mesh = Mesh::Quad;
  Material material;
  const Object* batch = nullptr;
};

}  // namespace engine
