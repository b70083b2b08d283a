/*
 * Passes a clip's name and scaled volume to the audio service, if present.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (auto* audio = GetEngine().GetServices().audio)
    audio->PlayOneShot(clip.name, volume * volumeScale);
}

}  // namespace engine
