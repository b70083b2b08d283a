/*
 * Builds the app over in-memory doubles and keeps a way to reach them. While `app` is constructed,
 * MakeServices hands ownership of the doubles to the service set and notes their addresses, from
 * which the public references are then bound.
 */
#include "platform/test/test_services.h"

namespace testing_services {

int MemoryPrefs::GetInt(const std::string& key, int defaultValue) {
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  // A value stored as the other type counts as missing: GetInt on a stored string gives the
  // default.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  asked.emplace_back(minInclusive, maxExclusive);
  // An empty range uses up no script value. Scripted values are not checked against the range:
  // with 5 next, Range(0, 3) returns 5.
  if (script.empty() || maxExclusive <= minInclusive) return minInclusive;
  int v = script.front();
  script.pop_front();
  return v;
}

// The pointers are declared before `app`, so their null initialisers run before MakeServices fills
// them, and the references come after. Moving `app` above the pointers would wipe the addresses.
TestEngine::TestEngine(std::string assetRoot, engine::Settings settings)
    : app(
          std::move(assetRoot), [this](const app::ServiceContext&) { return MakeServices(); },
          std::move(settings)),
      engine(app.GetEngine()),
      prefs(*prefs_),
      audio(*audio_),
      random(*random_),
      links(*links_),
      picker(*picker_) {
  engine.SetHost({.automated = true});
}

app::ServiceSet TestEngine::MakeServices() {
  app::ServiceSet services = app::ServiceSet::Unavailable();
  services.prefs = std::make_unique<MemoryPrefs>();
  services.audio = std::make_unique<RecordingAudio>();
  services.random = std::make_unique<ScriptedRandom>();
  services.links = std::make_unique<RecordingLinks>();
  prefs_ = static_cast<MemoryPrefs*>(services.prefs.get());
  audio_ = static_cast<RecordingAudio*>(services.audio.get());
  random_ = static_cast<ScriptedRandom*>(services.random.get());
  links_ = static_cast<RecordingLinks*>(services.links.get());
  auto picker = std::make_unique<RecordingPicker>();
  // Taken before the move, which leaves `picker` null.
  picker_ = picker.get();
  services.picker = std::move(picker);
  return services;
}

void TestEngine::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) app.RunFrame(dt);
}

}  // namespace testing_services
