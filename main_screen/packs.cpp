// The buttons that make skin packs (pack_export.h): Export pack and Share on the favorites panel,
// and the viewer's Pack.
#include "main_screen/scene_main_manager.h"

namespace main_screen {

void SceneMainManager::ButtonExportPackPressed() {
  PlayClickSound();
  packExport.ExportFavorites(false);
}

void SceneMainManager::ButtonSharePackPressed() {
  PlayClickSound();
  packExport.ExportFavorites(true);
}

void SceneMainManager::ButtonPackPressed() {
  PlayClickSound();
  packExport.ExportSkin(currentSkinId);
}

}  // namespace main_screen
