// A player's own skin file in the viewer: shown with its name as the label and no catalog id
// (currentSkinId −1), so the ways that work on catalog ids (favorites, reports, the game's web
// page) hide their buttons while it shows; Open skin asks the front end's file picker for one.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

void SceneMainManager::OpenOwnSkin(const std::string& fileName, std::string_view bytes,
                                   const std::string& readError) {
  if (const std::string why = ownSkin.Take(fileName, bytes, readError); !why.empty()) {
    GetEngine().GetLog().Write("own skin " + fileName + " refused: " + why);
    panelAlert->Show(false, "Cannot Open Skin.", why);
    return;
  }
  // No catalog image is looked up: the viewer takes the decoded file as it is.
  ShowViewer(OWN_SKIN_ID);
  characterShow->LoadSkin(ownSkin.Image());
  SetViewerLabel(ownSkin.Name());
  GetEngine().GetLog().Note("own skin " + fileName + " opened");
}

void SceneMainManager::ShowCatalogButtons(bool shown) {
  for (engine::Object* button : catalogOnlyButtons) button->SetActive(shown);
}

void SceneMainManager::ButtonOpenSkinPressed() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().picker->PickSkinFile();
}

void SceneMainManager::ShowOpenSkinButton() {
  if (openSkinButton) openSkinButton->SetActive(GetEngine().GetServices().picker->Available());
}

}  // namespace main_screen
