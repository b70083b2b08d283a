// UI one-shots through OpenAL, shared by every OpenAL front end (openal-soft on the desktop,
// Emscripten's OpenAL on the web). The clips are synthesised into AL buffers at start-up and
// played on a small pool of sources, so overlapping plays never cut each other off. Which device
// to open is the front end's business; without one, nothing plays.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"

namespace openal {

class OpenAlAudio : public engine::AudioOutput {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int VOICES = 8;

  // Mono 16-bit at SAMPLE_RATE, for a loopback device.
  static const ALCint LOOPBACK_ATTRIBUTES[];

  // Takes over `device` (null: sound is off). A `loopback` device mixes into memory instead of
  // a speaker, and time passes only in Render(): tests get exactly the samples a one-shot makes.
  OpenAlAudio(engine::Log& log, ALCdevice* device, bool loopback = false);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void PlayOneShot(const std::string& clip, float volumeScale) override;
  // Where later lines go: audio opened on another thread logs there only once handed over.
  void UseLog(engine::Log& log) { log_ = &log; }

  bool IsOpen() const { return context_ != nullptr; }
  int PlayingVoices();
  // The next `frames` mono samples of a loopback device; empty for any other device.
  std::vector<int16_t> Render(int frames);

 private:
  bool CreateContext(const ALCint* attributes);
  bool CreateClipsAndVoices();
  bool MakeCurrent();
  ALuint FreeVoice();
  void Close();

  engine::Log* log_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool loopback_ = false;
  std::map<std::string, ALuint> clips_;
  std::array<ALuint, VOICES> voices_{};
};

}  // namespace openal
