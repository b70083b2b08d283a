// The page's sound: the shared OpenAL one-shots on Emscripten's OpenAL (Web Audio underneath).
// A browser lets a page start audio only from a user gesture, so the device is opened at the
// first gesture, inside its event handler, and resumed at later ones if the browser paused it.
// Until then nothing plays: there is nothing to hear before the first tap anyway.
#pragma once

#include <memory>

#include "engine/log.h"
#include "platform/openal/openal_audio.h"

namespace web {

class WebAudio : public engine::AudioOutput {
 public:
  explicit WebAudio(engine::Log& log) : log_(log) {}
  // Called from a pointer or key handler that carries the browser's user activation.
  void OnUserGesture();
  void PlayOneShot(const std::string& clip, float volumeScale) override;

 private:
  engine::Log& log_;
  std::unique_ptr<openal::OpenAlAudio> audio_;
};

}  // namespace web
