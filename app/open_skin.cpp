#include "app/open_skin.h"

#include "main_screen/scene_main_manager.h"

namespace app {

bool OpenSkinFile(engine::Engine& engine, const std::string& fileName, std::string_view bytes,
                  const std::string& readError) {
  SceneMainManager* manager = nullptr;
  if (engine::Scene* scene = engine.CurrentScene())
    scene->ForEachObject([&](engine::Object& o) {
      if (!manager) manager = o.GetComponent<SceneMainManager>();
    });
  if (!manager) {
    engine.GetLog().Write("cannot open the skin " + fileName + ": this screen has no viewer");
    return false;
  }
  manager->OpenOwnSkin(fileName, bytes, readError);
  return true;
}

}  // namespace app
