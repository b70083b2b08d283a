// What a headless run records instead of doing it, for the driver to report: one-shot sounds
// (`sounds`), links opened (`opened`), and a quit request (the session ends with status 0).
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"

namespace headless {

struct PlayedSound {
  std::string clip;
  float volume;
};

class RecordingAudio : public engine::AudioOutput {
 public:
  void PlayOneShot(const std::string& clip, float volumeScale) override {
    played.push_back({clip, volumeScale});
  }
  std::vector<PlayedSound> played;
};

class RecordingLinks : public engine::Links {
 public:
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void Quit() override { quitRequested = true; }
  std::vector<std::string> opened;
  bool quitRequested = false;
};

// The recorders of one session; owned by its App's service set.
struct Recordings {
  RecordingAudio* audio = nullptr;
  RecordingLinks* links = nullptr;
};

}  // namespace headless
