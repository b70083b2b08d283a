// The favorite toggle of the viewer, the favorites panel's buttons, and opening a favorite.
#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "favorites/panel_favorite.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

void SceneMainManager::ButtonAddFavoritePressed() {
  if (favoriteManager->SkinIdIsInFavorite(currentSkinId)) {
    favoriteManager->RemoveSkinId(currentSkinId);
    panelAlert->Show(true, "Skin Removed!", "It's removed from favorite.");
  } else if (favoriteManager->FullCapacity()) {
    panelAlert->Show(false, "Can't favorite skin!", "Too many skins!");
  } else {
    PlaySuccessSound();
    favoriteManager->AddSkinId(currentSkinId);
    panelAlert->Show(true, "Skin is added!", "Skin is added to favorite.",
                     [this] { OnFavoriteAlertClosed(); });
  }
}

void SceneMainManager::OnFavoriteAlertClosed() { panelFavorite->Show(); }

void SceneMainManager::ButtonShowFavoritePressed() {
  panelFavorite->Show();
  PlayClickSound();
}

void SceneMainManager::ButtonClosePanelFavoritePressed() {
  panelFavorite->Hide();
  PlayClickSound();
}

void SceneMainManager::ButtonFavoriteSkinPresssed(int index) {
  // The store, not the panel, says which skin a slot holds.
  std::vector<int> ids = favoriteManager->FavoritedSkinIds();
  if (index < 0 || index >= static_cast<int>(ids.size())) return;
  // A favorite without an image shows an empty slot, and an empty slot opens nothing.
  if (!skin_model::SkinImage::LoadResource(GetEngine().GetResources(),
                                           SkinResourceName(ids[index])))
    return;
  ShowSkin(ids[index]);
  panelFavorite->Hide();
  PlayClickSound();
}

}  // namespace main_screen
