// What a headless run records instead of doing it, for the driver to report: one-shot sounds
// (`sounds`), links opened and shares (`opened`), and a quit request (the session ends with
// status 0).
// Each record keeps its newest MAX_RECORDED entries and counts the ones it dropped, so a long
// session that is never asked for them stays the same size.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/services.h"

namespace headless {

inline constexpr size_t MAX_RECORDED = 4000;

template <typename T>
void Record(std::deque<T>& entries, T entry, size_t& dropped) {
  entries.push_back(std::move(entry));
  if (entries.size() <= MAX_RECORDED) return;
  entries.pop_front();
  ++dropped;
}

struct PlayedSound {
  std::string clip;
  float volume;
};

class RecordingAudio : public engine::AudioOutput {
 public:
  void PlayOneShot(const std::string& clip, float volumeScale) override {
    Record(played, {clip, volumeScale}, dropped);
  }
  std::deque<PlayedSound> played;
  size_t dropped = 0;
};

class RecordingLinks : public engine::Links {
 public:
  void OpenUrl(const std::string& url) override { Record(opened, url, dropped); }
  void Quit() override { quitRequested = true; }
  std::deque<std::string> opened;
  size_t dropped = 0;
  bool quitRequested = false;
};

// A share goes where the links go, as the mail link that xdg-email would be handed:
// mailto:?subject=…&body=…&attach=… with each value percent-encoded, the file by its absolute path.
class RecordingShare : public engine::ShareSheet {
 public:
  explicit RecordingShare(RecordingLinks& links) : links_(links) {}
  bool OpensSheetFor(const std::string&) override { return true; }
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;

 private:
  RecordingLinks& links_;
};

// The recorders of one session; owned by its App's service set.
struct Recordings {
  RecordingAudio* audio = nullptr;
  RecordingLinks* links = nullptr;
};

}  // namespace headless
