// The main screen's small panels and the way out: the More and About panels with their links,
// the start counter and the rate prompt it brings up on every REVIEW_FREQ-th start, and the back
// key, which leads through the exit ad (or a video) to the exit panel that quits.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

namespace main_screen {

void SceneMainManager::ShowRatePromptWhenDue() {
  if (ratePrompt.CountStartAndIsDue()) panelRate->SetActive(true);
}

void SceneMainManager::ButtonRateUsClicked() {
  panelMore->SetActive(false);
  panelRate->SetActive(false);
  ratePrompt.MarkReviewed();
  PlayClickSound();
  GetEngine().GetServices().links->OpenUrl(GetEngine().GetSettings().storeUrl);
}

void SceneMainManager::ButtonClosePanelRatePressed() {
  panelRate->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonMorePressed() {
  panelMore->SetActive(true);
  PlayClickSound();
}

void SceneMainManager::ButtonClosePanelMorePressed() {
  panelMore->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonAboutPressed() {
  panelAbout->SetActive(true);
  PlayClickSound();
}

void SceneMainManager::ButtonClosePanelAboutPressed() {
  panelAbout->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonPrivacyClicked() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().links->OpenUrl(GetEngine().GetSettings().privacyUrl);
}

void SceneMainManager::BackKeyStep() {
  if (GetEngine().GetInput().EscapeDownThisFrame()) adSlots.OpenExitPanel();
}

void SceneMainManager::ButtonClosePanelExitPressed() {
  panelExit->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonExitPressed() { GetEngine().GetServices().links->Quit(); }

}  // namespace main_screen
