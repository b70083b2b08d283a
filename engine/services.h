// Services that the platform supplies to the system. Each front end (desktop, web, headless,
// tests) implements these interfaces and hands them to the Engine; components reach them through
// GetEngine().Services(). Every callback of a service runs on the main thread between frames.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Integers and strings by key, kept for the life of the installation. Writes are visible to reads
// at once and reach durable storage on Save().
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  virtual ~PreferenceStore() = default;
  // A stored value of the other type reads as the default (and is logged).
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void Save() = 0;
  virtual std::map<std::string, Value> All() = 0;
};

// Plays short clips by name ("click", "success"); a one-shot never stops another.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void PlayOneShot(const std::string& clip, float volumeScale) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

struct Services {
  PreferenceStore* prefs = nullptr;
  AudioOutput* audio = nullptr;
  Random* random = nullptr;
};

}  // namespace engine
