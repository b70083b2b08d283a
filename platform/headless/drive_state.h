// JSON views of the scene for the drive protocol.
//  - `state`: active, visible, text, colour, alpha, fill, sprite, world position, Euler angles;
//    null for what does not apply to the object
//  - `tree`: every object's path and active flag, in tree order
//  - numbers as the engine's single-precision values print (0.1, not 0.10000000149)
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/math.h"
#include "engine/scene.h"

namespace headless {

double Tidy(float value);
nlohmann::json ToJson(engine::Vec3 v);

nlohmann::json StateOf(const engine::Object& object, std::string_view name);
nlohmann::json TreeOf(const engine::Scene& scene);

}  // namespace headless
