// The main screen's small panels and the way out: the More and About panels with their links,
// the start counter and the rate prompt it brings up on every REVIEW_FREQ-th start, and the back
// key, which leads through the exit ad (or a video) to the exit panel that quits.
#include <climits>

#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

namespace main_screen {

int SceneMainManager::IncrementPlayCount() {
  engine::PreferenceStore& prefs = *GetEngine().GetServices().prefs;
  const int stored = prefs.GetInt(KEY_PLAY_COUNT, 0);
  // A count at the integer limit stays there: wrapping round would be undefined, and INT_MAX is
  // no multiple of REVIEW_FREQ, so it never brings the prompt on every start either.
  const int count = stored == INT_MAX ? stored : stored + 1;
  prefs.SetInt(KEY_PLAY_COUNT, count);
  prefs.Save();
  return count;
}

void SceneMainManager::ShowRatePromptWhenDue() {
  // Counted and flushed first, on every start, also once the user has rated.
  const int count = IncrementPlayCount();
  const bool reviewed = GetEngine().GetServices().prefs->GetInt(KEY_ALREADY_REVIEWED, 0) == 1;
  if (count % REVIEW_FREQ == 0 && !reviewed) panelRate->SetActive(true);
}

void SceneMainManager::ButtonRateUsClicked() {
  panelMore->SetActive(false);
  panelRate->SetActive(false);
  engine::PreferenceStore& prefs = *GetEngine().GetServices().prefs;
  prefs.SetInt(KEY_ALREADY_REVIEWED, 1);
  prefs.Save();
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
  if (!GetEngine().GetInput().EscapeDownThisFrame()) return;
  // No spacing between exit ads, and the save ad's clock is neither read nor set here.
  if (exitInterstitial->IsLoaded()) {
    exitInterstitial->Show();  // its closed handler opens the exit panel
    return;
  }
  engine::VideoAds& video = *GetEngine().GetServices().videoAds;
  if (video.IsReady()) {
    video.Show(GetEngine().ReplyTo<engine::ShowResult>(
        [this](engine::ShowResult result) { OnExitVideoResult(result); }));
    return;
  }
  panelExit->SetActive(true);
}

void SceneMainManager::OnExitVideoResult(engine::ShowResult) { panelExit->SetActive(true); }

void SceneMainManager::ButtonClosePanelExitPressed() {
  panelExit->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonExitPressed() { GetEngine().GetServices().links->Quit(); }

}  // namespace main_screen
