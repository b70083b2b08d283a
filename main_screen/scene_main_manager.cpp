/*
 * Wires up the main screen, lays it out and drives it frame by frame. Awake hands the engine's
 * services and the scene's objects to the helpers the controller owns, Start uses those helpers to
 * build the first view, and Update runs input, spin and the back key in a fixed order. The pack
 * export reaches the screen through a set of callbacks made here.
 */
#include "main_screen/scene_main_manager.h"

#include "engine/engine.h"
#include "engine/expect.h"
#include "favorites/favorite_manager.h"
#include "panels/fader.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"

namespace main_screen {

void SceneMainManager::Awake() {
  pageIndex = 0;
  skinCount = SKIN_COUNT;
  auto* audioSource = GetObject().GetComponent<engine::AudioSource>();
  charactersPerPage = static_cast<int>(characters.size());
  PW_EXPECT(charactersPerPage > 0 && characterShow && fader && audioSource,
            "SceneMainManager on \"%s\" needs grid figures, a viewer, a fader and an audio source",
            GetObject().Path().c_str());
  sound.Attach(*GetEngine().GetServices().prefs, *audioSource);
  ratePrompt.Attach(*GetEngine().GetServices().prefs);
  idlePoseSetting.Attach(*GetEngine().GetServices().prefs);
  saver.Attach(GetEngine());
  reportSender.Attach(GetEngine());
  skin_model::Body* showBody =
      characterShow->GetObject().GetComponentInChildren<skin_model::Body>();
  showBodyTransform = &showBody->GetTransform();
  packExport.Attach(GetEngine(), saver, ownSkin, *showBody, PackScreen());
  viewer.Attach(GetEngine(), *characterShow);
  // Both callbacks read the panel pointer when they run, so the save panel chosen later in Start
  // is the one that opens.
  adSlots.Attach(
      GetEngine(), [this] { panelSave->SetActive(true); }, [this] { panelExit->SetActive(true); });
  // The entry keeps the address of skinCount, not its value: a later change of the count changes
  // the accepted range too.
  numberEntry.Attach(jumpEntry, jumpEntryText, jumpEntryHint, skinCount,
                     [this](int id) { OpenSkinPage(id); });
}

void SceneMainManager::Start() {
  panelSave = panelSaveAndroid;
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  adSlots.SetUpBanner();
  adSlots.SetUpSaveInterstitial();
  adSlots.SetUpExitInterstitial();
  LoadPage();
  ShowRatePromptWhenDue();
  // The label shows the stored setting from the start, not only after the first press.
  ShowSoundSetting();
  ShowIdlePoseSetting();
  ShowTextSizeSetting();
  // The first Save of every main-screen start is never held back by the ad clock.
  adSlots.lastAdTime = AdSlots::NO_AD_YET;
  GetEngine().GetServices().analytics->LogEvent(engine::Analytics::EVENT_LOGIN);
  ShowOpenSkinButton();
  WatchLaunchFailures();
  saver.RemoveLeftovers();
  screenUp = true;
}

void SceneMainManager::Update() {
  KeyStep();
  viewer.DragStep(panelShow->ActiveSelf() && !PanelOverScreen());
  IdlePoseStep();
  // Scaled by the frame's length so the spin keeps its speed at any frame rate: a frameTime of
  // 0.02 gives a step of 147 * 0.02 = 2.94.
  float step = SPIN_SPEED * GetEngine().GetClock().frameTime;
  const bool right = rotatingRight || keyTurn > 0, left = rotatingLeft || keyTurn < 0;
  // With both directions held, right wins.
  if (right) {
    showBodyTransform->Rotate({0, step, 0});
  } else if (left) {
    showBodyTransform->Rotate({0, -step, 0});
  }
  if (right || left) GetEngine().RequestFrame();  // the spin goes on
  // A tilted figure turned about its own axis rests on another corner.
  if (viewer.Tilt() != 0) viewer.StandOnPedestal();
  BackKeyStep();
}

PackExport::Screen SceneMainManager::PackScreen() {
  // The members behind these callbacks are read at the time of the call, so the list of favorites
  // is not fixed when Awake builds the set.
  return {
      .favoriteIds = [this] { return favoriteManager->FavoritedSkinIds(); },
      .startRoutine = [this](engine::Routine routine) { StartRoutine(std::move(routine)); },
      .tell =
          [this](bool success, const std::string& line1, const std::string& line2) {
            panelAlert->Show(success, line1, line2);
            if (success) PlaySuccessSound();
          },
      .showWaiting =
          [this](const std::string& text) {
            // Empty text means hide, so one callback serves both ends of a wait.
            if (text.empty())
              panelWaiting->Hide();
            else
              panelWaiting->Show(text);
          },
  };
}

void SceneMainManager::ButtonSoundClicked() {
  sound.Toggle();
  ShowSoundSetting();
}

void SceneMainManager::ShowSoundSetting() {
  // The label is optional: without one the setting still toggles, only nothing shows it.
  if (!currentSoundText) return;
  currentSoundText->text = sound.Label();
  currentSoundText->accessibleName = sound.IsOn() ? "Sound on" : "Sound off";
}

}  // namespace main_screen
