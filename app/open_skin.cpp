#include "app/open_skin.h"

#include "main_screen/scene_main_manager.h"

namespace app {

namespace {

// The main screen's controller, once it has started: before that its start-up would still lay
// the screen out over the opened skin.
main_screen::SceneMainManager* StartedViewer(const engine::Engine& engine) {
  engine::Scene* scene = engine.CurrentScene();
  main_screen::SceneMainManager* manager = nullptr;
  if (scene)
    scene->ForEachObject([&](engine::Object& o) {
      if (!manager) manager = o.GetComponent<main_screen::SceneMainManager>();
    });
  return manager && manager->screenUp ? manager : nullptr;
}

}  // namespace

bool SkinFileOpener::Ready(const engine::Engine& engine) const {
  return waiting_ && StartedViewer(engine);
}

void SkinFileOpener::Deliver(engine::Engine& engine) {
  main_screen::SceneMainManager* manager = waiting_ ? StartedViewer(engine) : nullptr;
  if (!manager) return;
  SkinFileDrop file = std::move(*waiting_);
  waiting_.reset();
  manager->OpenOwnSkin(file.fileName, file.bytes, file.readError);
  engine.RequestFrame();
}

}  // namespace app
