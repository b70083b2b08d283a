// The stored sound setting and the two one-shots every flow plays through.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

bool SceneMainManager::IsSoundOn() {
  // Only 1 counts as on, and a key never stored reads as 1, so sound starts on.
  return GetEngine().GetServices().prefs->GetInt(KEY_SOUND_IS_ON, 1) == 1;
}

void SceneMainManager::ToggleSound() {
  engine::PreferenceStore& prefs = *GetEngine().GetServices().prefs;
  // From the default the first press stores -1 and the next 1.
  prefs.SetInt(KEY_SOUND_IS_ON, IsSoundOn() ? -1 : 1);
  prefs.Save();
}

void SceneMainManager::ButtonSoundClicked() {
  // Toggled first, because the label is read back from the stored value.
  ToggleSound();
  ShowSoundSetting();
}

void SceneMainManager::ShowSoundSetting() {
  if (currentSoundText) currentSoundText->text = IsSoundOn() ? "Sound : On" : "Sound : Off";
}

void SceneMainManager::PlayClickSound() {
  if (IsSoundOn()) audioSource->PlayOneShot(soundClick, SOUND_VOL);
}

void SceneMainManager::PlaySuccessSound() {
  if (IsSoundOn()) audioSource->PlayOneShot(soundSuccess, SOUND_VOL);
}
