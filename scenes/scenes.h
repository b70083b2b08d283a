// The app's scenes, registered with the engine by name.
#pragma once

#include "engine/engine.h"

namespace scenes {

// The scene the program opens on.
inline constexpr const char* FIRST_SCENE = "Welcome";

void RegisterScenes(engine::Engine& engine);

}  // namespace scenes
