/*
 * Shapes the engine's cube mesh into a cuboid through the child's local position and scale, and
 * returns the renderer so the caller can adjust it further.
 */
#include "scenes/blocks.h"

namespace scenes {

engine::MeshRenderer& AddBlock(engine::Object& parent, const std::string& name, engine::Vec3 center,
                               engine::Vec3 size, engine::Color color) {
  engine::Object& block = parent.AddChild(name);
  block.GetTransform().localPosition = center;
  block.GetTransform().localScale = size;
  auto& renderer = block.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Cube;
  renderer.material.color = color;
  return renderer;
}

}  // namespace scenes
