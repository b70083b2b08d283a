// The main screen's sound setting and the two one-shots every flow of it plays through: on until
// the player turns it off, kept in the preferences and flushed at each change.
#pragma once

#include <string>

#include "engine/audio_source.h"
#include "engine/services.h"

namespace main_screen {

class SoundSetting {
 public:
  static constexpr float SOUND_VOL = 0.25f;
  static constexpr const char* KEY_SOUND_IS_ON = "sound_is_on";

  // Where the setting is kept, and what plays the one-shots.
  void Attach(engine::PreferenceStore& prefs, engine::AudioSource& source);

  bool IsOn() const;
  void Toggle();
  // What the sound button says.
  std::string Label() const { return IsOn() ? "Sound : On" : "Sound : Off"; }
  void PlayClick() { Play(click_); }
  void PlaySuccess() { Play(success_); }

 private:
  void Play(const engine::AudioClip& clip);

  engine::PreferenceStore* prefs_ = nullptr;
  engine::AudioSource* source_ = nullptr;
  engine::AudioClip click_{"click"};
  engine::AudioClip success_{"success"};
};

}  // namespace main_screen
