// The Main scene as the program builds it, over the test services, for tests of its panels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "main_screen/scene_main_manager.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"
#include "scenes/scenes.h"

// The screen's two one-shots as the test audio records them, at a quarter of full volume.
inline const testing_services::OneShot CLICK{"click", 0.25f};
inline const testing_services::OneShot SUCCESS{"success", 0.25f};

struct MainSceneFixture : ::testing::Test {
  testing_services::TestEngine te{PW_ASSET_DIR};
  engine::Engine& e = te.engine;
  main_screen::SceneMainManager* m = nullptr;

  void Open() {
    scenes::RegisterScenes(e);
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    te.Frames(1);
    m = Find("SceneMainManager").GetComponent<main_screen::SceneMainManager>();
    te.audio.played.clear();
  }
  engine::Object& Find(const std::string& path) {
    engine::Object* o = e.CurrentScene()->Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Find(path).GetComponent<T>();
    EXPECT_TRUE(c) << path;
    return *c;
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  // A real tap on the centre of a UI object or a figure, landing in the next frame.
  void Press(const std::string& path) {
    test_helpers::Tap(te, test_helpers::PressPoint(e, Find(path)));
  }
  std::vector<testing_services::OneShot> TakeSounds() { return std::exchange(te.audio.played, {}); }
};
