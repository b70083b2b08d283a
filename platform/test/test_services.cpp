#include "platform/test/test_services.h"

namespace testing_services {

int MemoryPrefs::GetInt(const std::string& key, int defaultValue) {
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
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
  if (script.empty() || maxExclusive <= minInclusive) return minInclusive;
  int v = script.front();
  script.pop_front();
  return v;
}

TestEngine::TestEngine(std::string assetRoot)
    : engine(engine::Services{&prefs, &audio, &random}, std::move(assetRoot)) {}

void TestEngine::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine.RunFrame(dt);
}

}  // namespace testing_services
