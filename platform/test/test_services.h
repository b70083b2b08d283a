// Test doubles of the platform services, and the test front end: an app::App made with them,
// exactly as the real front ends make theirs.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/engine.h"

namespace testing_services {

// In memory; counts Save() calls so tests can see every change flushed.
class MemoryPrefs : public engine::PreferenceStore {
 public:
  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, int value) override { values[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) override { return values.count(key) > 0; }
  void Save() override { ++saves; }
  std::map<std::string, Value> All() override { return values; }

  std::map<std::string, Value> values;
  int saves = 0;
};

struct OneShot {
  std::string clip;
  float volume;
  bool operator==(const OneShot&) const = default;
};

class RecordingAudio : public engine::AudioOutput {
 public:
  void PlayOneShot(const std::string& clip, float volumeScale) override {
    played.push_back({clip, volumeScale});
  }
  std::vector<OneShot> played;
};

// Answers from a script, then the lowest value of the range; records each range asked for.
class ScriptedRandom : public engine::Random {
 public:
  int Range(int minInclusive, int maxExclusive) override;
  std::deque<int> script;
  std::vector<std::pair<int, int>> asked;
};

// Records the links opened and whether the app asked to quit.
class RecordingLinks : public engine::Links {
 public:
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void Quit() override { ++quits; }
  // The test calls it as a browser that did not start would.
  void OnOpenFailed(engine::Reply<> reply) override { failed = std::move(reply); }
  std::vector<std::string> opened;
  int quits = 0;
  engine::Reply<> failed;
};

// A file picker that counts the times it was opened; `available` is read when a screen starts.
class RecordingPicker : public engine::FilePicker {
 public:
  bool Available() override { return available; }
  void PickSkinFile() override { ++picks; }
  bool available = true;
  int picks = 0;
};

// The App of the tests, over the built asset folder: the doubles above, the rest unavailable.
// The references name the doubles inside the app's service set.
class TestEngine {
 public:
  // A run a script drives (engine::Host::automated), with the settings given.
  explicit TestEngine(std::string assetRoot, engine::Settings settings = {});
  // Runs frames of `dt` seconds.
  void Frames(int n, float dt = 1.f / 60);

 private:
  app::ServiceSet MakeServices();
  MemoryPrefs* prefs_ = nullptr;
  RecordingAudio* audio_ = nullptr;
  ScriptedRandom* random_ = nullptr;
  RecordingLinks* links_ = nullptr;
  RecordingPicker* picker_ = nullptr;

 public:
  app::App app;
  engine::Engine& engine;
  MemoryPrefs& prefs;
  RecordingAudio& audio;
  ScriptedRandom& random;
  RecordingLinks& links;
  RecordingPicker& picker;
};

}  // namespace testing_services
