// The end of an app's run, as every front end gets it from the App: the preferences are flushed
// while the scene is still up, then the scene goes, once, and no frame runs after it; an App
// destroyed without the call does the same.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "platform/test/test_services.h"

namespace {

// Records, at each flush, whether a scene was still up then.
class WatchedPrefs : public testing_services::MemoryPrefs {
 public:
  WatchedPrefs(const engine::Engine& engine, std::vector<bool>& flushes)
      : engine_(engine), flushes_(flushes) {}
  void Save() override { flushes_.push_back(engine_.CurrentScene() != nullptr); }

 private:
  const engine::Engine& engine_;
  std::vector<bool>& flushes_;
};

std::unique_ptr<app::App> MakeApp(std::vector<bool>& flushes) {
  auto app = std::make_unique<app::App>(PW_ASSET_DIR, [&](const app::ServiceContext& context) {
    app::ServiceSet services = app::ServiceSet::Unavailable();
    services.prefs = std::make_unique<WatchedPrefs>(context.engine, flushes);
    services.audio = std::make_unique<testing_services::RecordingAudio>();
    services.random = std::make_unique<testing_services::ScriptedRandom>();
    services.links = std::make_unique<testing_services::RecordingLinks>();
    return services;
  });
  EXPECT_TRUE(app->Start());
  app->RunFrame(1.f / 60);
  return app;
}

TEST(AppShutDown, FlushesWhileTheSceneIsUpThenTakesItDownOnce) {
  std::vector<bool> flushes;
  std::unique_ptr<app::App> app = MakeApp(flushes);
  flushes.clear();  // what the first scene flushed on its own
  app->ShutDown();
  EXPECT_EQ(flushes, std::vector<bool>{true});
  EXPECT_EQ(app->GetEngine().CurrentScene(), nullptr);
  EXPECT_TRUE(app->IsShutDown());

  const auto framesBefore = app->GetEngine().GetClock().frameCount;
  app->RunFrame(1.f / 60);
  app->ShutDown();
  EXPECT_EQ(app->GetEngine().GetClock().frameCount, framesBefore) << "no frame after the end";
  app.reset();
  EXPECT_EQ(flushes, std::vector<bool>{true}) << "one flush, however often it is asked for";
}

TEST(AppShutDown, AnAppDestroyedWithoutTheCallStillFlushesFirst) {
  std::vector<bool> flushes;
  std::unique_ptr<app::App> app = MakeApp(flushes);
  flushes.clear();
  app.reset();
  EXPECT_EQ(flushes, std::vector<bool>{true});
}

}  // namespace
