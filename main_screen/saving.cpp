// Taking the viewer's skin out of the app: the Save button's ad gate and the save panel, whose
// buttons put the skin into the gallery, into the game's data folder or on the share sheet; and
// the game's web page, which takes the skin from its published address. Each way works on a
// fresh copy of the skin's image, made at the moment of the action.
#include <optional>
#include <string>

#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

void SceneMainManager::ButtonSavePressed() {
  PlayClickSound();
  adSlots.OpenSavePanel();
}

void SceneMainManager::ButtonClosePanelSavePressed() {
  panelSave->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonSaveGalleryPressed() {
  saver.SaveToGallery(
      CurrentSkinImage(), currentSkinId,
      GetEngine().ReplyTo<std::optional<std::string>>(
          [this](std::optional<std::string> error) { OnGallerySaveResult(error); }));
  panelSave->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::OnGallerySaveResult(const std::optional<std::string>& error) {
  if (!error || error->empty()) {
    panelAlert->Show(true, "Skin Saved.", "Please Open Gallery.");
    PlaySuccessSound();
  } else {
    panelAlert->Show(false, "Cannot Save Skin.", "Try Again Later.");
  }
}

void SceneMainManager::ButtonSaveMCPEPressed() {
  panelSave->SetActive(false);
  PlayClickSound();
  SaveToGameFolder();
}

void SceneMainManager::SaveToGameFolder() {
  std::optional<std::string> folder = saver.GameFolder();
  if (!folder) {
    panelAlert->Show(false, "Can't Save skin!", "Can't find MCPE Folder.");
    return;
  }
  if (!saver.Write(CurrentSkinImage(), currentSkinId, *folder + "/custom.png")) return;
  panelAlert->Show(true, "Skin Saved.", "Please Restart Minecraft.");
  PlaySuccessSound();
}

void SceneMainManager::ButtonSaveMCPCPressed() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().links->OpenUrl(
      SkinSaver::GameWebSkinUrl(GetEngine().GetSettings(), currentSkinId));
}

void SceneMainManager::ButtonSaveSharePressed() {
  panelSave->SetActive(false);
  PlayClickSound();
  saver.Share(CurrentSkinImage(), currentSkinId);
}

}  // namespace main_screen
