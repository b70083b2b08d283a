// Taking the viewer's skin out of the app: the game's web page, which takes the skin from its
// published address.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

std::string SceneMainManager::SkinFileUrl(const engine::Settings& settings, int id) {
  return settings.skinFileHostBase + "pebblewick/skins/girls/" + std::to_string(id) + ".png";
}

std::string SceneMainManager::GameWebSkinUrl(const engine::Settings& settings, int id) {
  // The skin's address goes into the query as it is: the page expects it unencoded.
  return settings.gameWebSkinPage + "/en-us/profile/skin/remote?url=" + SkinFileUrl(settings, id);
}

void SceneMainManager::ButtonSaveMCPCPressed() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().links->OpenUrl(
      GameWebSkinUrl(GetEngine().GetSettings(), currentSkinId));
}
