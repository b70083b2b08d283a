/*
 * Maps scene names to their build functions; FIRST_SCENE must equal one of them.
 */
#include "scenes/scenes.h"

#include "scenes/main_scene.h"
#include "scenes/welcome_scene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Welcome", BuildWelcomeScene);
  engine.RegisterScene("Main", BuildMainScene);
}

}  // namespace scenes
