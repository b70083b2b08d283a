#include "main_screen/scene_main_manager.h"

#include "engine/engine.h"
#include "engine/expect.h"

void SceneMainManager::Awake() {
  pageIndex = 0;
  skinCount = SKIN_COUNT;
  audioSource = GetObject().GetComponent<engine::AudioSource>();
  charactersPerPage = static_cast<int>(characters.size());
  PW_EXPECT(charactersPerPage > 0 && characterShow,
            "SceneMainManager on \"%s\" needs grid figures and a viewer",
            GetObject().Path().c_str());
  Body* showBody = characterShow->GetObject().GetComponentInChildren<Body>();
  showBodyTransform = &showBody->GetTransform();
}

void SceneMainManager::Start() {
  panelSave = panelSaveAndroid;
  LoadPage();
  // The label shows the stored setting from the start, not only after the first press.
  ShowSoundSetting();
}

void SceneMainManager::Update() {
  float step = SPIN_SPEED * GetEngine().Time().frameTime;
  if (rotatingRight) {
    showBodyTransform->Rotate({0, step, 0});
  } else if (rotatingLeft) {
    showBodyTransform->Rotate({0, -step, 0});
  }
  if (rotatingRight || rotatingLeft) GetEngine().RequestFrame();  // the spin goes on
}
