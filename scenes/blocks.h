// A plain coloured cuboid: the ground, steps, pedestals and decorations of the scenes.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/mesh_renderer.h"
#include "engine/object.h"

namespace scenes {

// A child of `parent` named `name`, a unit cube scaled to `size` around `center`.
engine::MeshRenderer& AddBlock(engine::Object& parent, const std::string& name, engine::Vec3 center,
                               engine::Vec3 size, engine::Color color);

}  // namespace scenes
