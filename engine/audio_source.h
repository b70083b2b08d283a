// A clip as the scene names it, and the component that plays clips on an object.
#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

struct AudioClip {
  std::string name;
};

class AudioSource : public Component {
 public:
  float volume = 1;
  void PlayOneShot(const AudioClip& clip, float volumeScale);
};

}  // namespace engine
