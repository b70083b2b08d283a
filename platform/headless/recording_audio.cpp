// Recording one-shots for the headless front end (see recording_audio.h).
#include "platform/headless/recording_audio.h"

#include <utility>

namespace headless {

void RecordingAudio::PlayOneShot(const std::string& clip, float volumeScale) {
  played_.push_back({clip, volumeScale});
}

std::vector<PlayedSound> RecordingAudio::TakePlayed() { return std::exchange(played_, {}); }

}  // namespace headless
