#include "main_screen/scene_main_manager.h"

#include "engine/engine.h"
#include "engine/expect.h"
#include "panels/fader.h"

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
  skin_model::Body* showBody =
      characterShow->GetObject().GetComponentInChildren<skin_model::Body>();
  showBodyTransform = &showBody->GetTransform();
  viewer.Attach(GetEngine(), *characterShow);
}

void SceneMainManager::Start() {
  panelSave = panelSaveAndroid;
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  SetUpBanner();
  SetUpSaveInterstitial();
  SetUpExitInterstitial();
  LoadPage();
  ShowRatePromptWhenDue();
  // The label shows the stored setting from the start, not only after the first press.
  ShowSoundSetting();
  ShowIdlePoseSetting();
  // The first Save of every main-screen start is never held back by the ad clock.
  lastAdTime = -9999;
  GetEngine().GetServices().analytics->LogEvent(engine::Analytics::EVENT_LOGIN);
  ShowOpenSkinButton();
  WatchLaunchFailures();
  RemoveLeftovers();
  screenUp = true;
}

void SceneMainManager::Update() {
  KeyStep();
  viewer.DragStep(panelShow->ActiveSelf() && !PanelOverScreen());
  IdlePoseStep();
  float step = SPIN_SPEED * GetEngine().GetClock().frameTime;
  const bool right = rotatingRight || keyTurn > 0, left = rotatingLeft || keyTurn < 0;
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

void SceneMainManager::ButtonSoundClicked() {
  sound.Toggle();
  ShowSoundSetting();
}

void SceneMainManager::ShowSoundSetting() {
  if (!currentSoundText) return;
  currentSoundText->text = sound.Label();
  currentSoundText->accessibleName = sound.IsOn() ? "Sound on" : "Sound off";
}

}  // namespace main_screen
