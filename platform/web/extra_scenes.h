// Scenes a build of the page adds beside the app's own, registered when the program starts.
// The page that ships adds none (no_extra_scenes.cpp); the browser benchmark's build links its
// own scene in that file's place (./pw bench web).
#pragma once

#include "engine/engine.h"

namespace web {

void RegisterExtraScenes(engine::Engine& engine);

}  // namespace web
