#include "scenes/scenes.h"

#include "scenes/main_scene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) { engine.RegisterScene("Main", BuildMainScene); }

}  // namespace scenes
