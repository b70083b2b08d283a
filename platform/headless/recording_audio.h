// Audio of the headless front end.
//  - records each one-shot (clip name and volume scale) instead of playing it
//  - hands them out once each, for the drive protocol's `sounds`
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"

namespace headless {

struct PlayedSound {
  std::string clip;
  float volume = 0;
};

class RecordingAudio : public engine::AudioOutput {
 public:
  void PlayOneShot(const std::string& clip, float volumeScale) override;
  // The one-shots played since the previous call.
  std::vector<PlayedSound> TakePlayed();

 private:
  std::vector<PlayedSound> played_;
};

}  // namespace headless
