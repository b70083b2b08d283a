// The app of the tests with the house ad networks and the analytics file in place of the
// "unavailable" ones: the real services a player's desktop runs, over a temporary data folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ads/ad_ids.h"
#include "ads/house_mobile_ads.h"
#include "ads/house_video_ads.h"
#include "platform/linux/jsonl_analytics.h"
#include "platform/test/test_services.h"

struct AdsApp {
  explicit AdsApp(ads::HousePacing pacing) {
    std::string pattern = testing::TempDir() + "pw_ads_XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    app::ServiceSet& s = te.app.Services();
    s.mobileAds = std::make_unique<ads::HouseMobileAds>(te.engine, pacing);
    s.videoAds = std::make_unique<ads::HouseVideoAds>(te.engine, pacing);
    s.analytics = std::make_unique<platform_linux::JsonlAnalytics>(
        (folder / "analytics.jsonl").string(), te.engine.GetClock(), te.engine.GetLog());
    mobile = static_cast<ads::HouseMobileAds*>(s.mobileAds.get());
    video = static_cast<ads::HouseVideoAds*>(s.videoAds.get());
    analytics = static_cast<platform_linux::JsonlAnalytics*>(s.analytics.get());
    te.engine.UseServices(s.View());
  }
  ~AdsApp() {
    te.engine.UnloadScene();
    std::filesystem::remove_all(folder);
  }

  // Names of the events logged since the last call.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : analytics->TakeNew()) names.push_back(event["name"]);
    return names;
  }
  engine::Object* Find(const std::string& path) { return te.engine.CurrentScene()->Find(path); }
  bool Shown(const std::string& path) {
    engine::Object* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  // A pointer down and up on the centre of a UI object, landing in the next frame.
  void Press(const std::string& path, float dt) {
    engine::Object* o = Find(path);
    ASSERT_TRUE(o) << path;
    engine::Vec2 p = te.engine.GetCanvas().CanvasToScreen(
        o->GetComponent<engine::Widget>()->CanvasRect().Center());
    te.engine.GetInput().PointerDown(p);
    te.engine.GetInput().PointerUp(p);
    te.Frames(1, dt);
  }

  testing_services::TestEngine te{PW_ASSET_DIR};
  std::filesystem::path folder;
  ads::HouseMobileAds* mobile = nullptr;
  ads::HouseVideoAds* video = nullptr;
  platform_linux::JsonlAnalytics* analytics = nullptr;
  const ads::AdIds ids{engine::Settings{}};
};
