// Test doubles of the platform services, and a harness that owns an engine wired to them.
// The headless front end records its one-shots with RecordingAudio too.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// An engine with the doubles above and the built asset folder.
struct TestEngine {
  explicit TestEngine(std::string assetRoot);
  // Runs frames of `dt` seconds.
  void Frames(int n, float dt = 1.f / 60);

  MemoryPrefs prefs;
  RecordingAudio audio;
  ScriptedRandom random;
  engine::Engine engine;
};

}  // namespace testing_services
