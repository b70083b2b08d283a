// UI one-shots through openal-soft. The clips are synthesised into AL buffers at start-up and
// played on a small pool of sources, so overlapping plays never cut each other off. A machine
// with no sound output gets OpenAL's null driver; one where nothing opens plays nothing.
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

namespace desktop {

class OpenAlAudio : public engine::AudioOutput {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int VOICES = 8;

  explicit OpenAlAudio(engine::Log& log);
  // Mixes into memory instead of a speaker, and time passes only in Render(): lets a caller
  // (tests, offline captures) get exactly the samples a one-shot produces.
  static std::unique_ptr<OpenAlAudio> CreateLoopback(engine::Log& log);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void PlayOneShot(const std::string& clip, float volumeScale) override;

  bool IsOpen() const { return context_ != nullptr; }
  int PlayingVoices();
  // The next `frames` mono samples of a loopback device; empty for any other device.
  std::vector<int16_t> Render(int frames);

 private:
  OpenAlAudio(engine::Log& log, bool loopback);
  ALCdevice* OpenDefaultDevice();
  ALCdevice* OpenLoopbackDevice();
  bool CreateContext(const ALCint* attributes);
  bool CreateClipsAndVoices();
  bool MakeCurrent();
  ALuint FreeVoice();
  void Close();

  engine::Log& log_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool loopback_ = false;
  std::map<std::string, ALuint> clips_;
  std::array<ALuint, VOICES> voices_{};
};

}  // namespace desktop
