// Object names in the drive protocol.
//  - NAME → object: as Scene::Resolve finds it (a unique or the one visible name, then nearest
//    descendants: "panelAlert/line1"); each way of failing gets its own message (no scene,
//    unknown, ambiguous with the paths that tied, no such descendant)
//  - object → NAME: the shortest such name that leads back to the same object, for answers
#pragma once

#include <string>
#include <string_view>

#include "engine/scene.h"

namespace headless {

// Throws DriveError when nothing, or more than one object, answers to `name`.
engine::Object& ResolveObject(const engine::Scene* scene, std::string_view name);
std::string DriveName(const engine::Object& object);

}  // namespace headless
