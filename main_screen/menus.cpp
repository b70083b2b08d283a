// The main screen's small panels: the More panel, opened from the grid and the viewer alike.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

void SceneMainManager::ButtonMorePressed() {
  panelMore->SetActive(true);
  PlayClickSound();
}

void SceneMainManager::ButtonClosePanelMorePressed() {
  panelMore->SetActive(false);
  PlayClickSound();
}
