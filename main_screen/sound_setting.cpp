/*
 * Plays the one-shots only while the stored setting is 1, reading it afresh for each, so a toggle
 * takes effect at the next sound.
 */
#include "main_screen/sound_setting.h"

namespace main_screen {

void SoundSetting::Attach(engine::PreferenceStore& prefs, engine::AudioSource& source) {
  prefs_ = &prefs;
  source_ = &source;
}

bool SoundSetting::IsOn() const { return prefs_->GetInt(KEY_SOUND_IS_ON, 1) == 1; }

void SoundSetting::Toggle() {
  prefs_->SetInt(KEY_SOUND_IS_ON, IsOn() ? -1 : 1);
  prefs_->Save();
}

void SoundSetting::Play(const engine::AudioClip& clip) {
  if (IsOn()) source_->PlayOneShot(clip, SOUND_VOL);
}

}  // namespace main_screen
