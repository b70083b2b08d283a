// Frames only when needed: the engine asks for the next frame exactly while something can change
// what is shown, and not on a still screen.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "main_screen/scene_main_manager.h"
#include "platform/test/test_services.h"
#include "skin_model/animators.h"

namespace {

constexpr float FRAME = 1.f / 60;

struct FrameDemand : ::testing::Test {
  testing_services::TestEngine te{PW_ASSET_DIR};
  engine::Engine& e = te.engine;

  main_screen::SceneMainManager& OpenMain() {
    EXPECT_TRUE(e.LoadSceneNow("Main"));
    te.Frames(30);  // past the screen's opening fade-out (ten steps of 0.02 s)
    return *e.CurrentScene()
                ->Find("SceneMainManager")
                ->GetComponent<main_screen::SceneMainManager>();
  }
};

TEST_F(FrameDemand, AStillScreenAsksForNoFrameAndASpinForEveryFrameWhileHeld) {
  main_screen::SceneMainManager& m = OpenMain();
  EXPECT_FALSE(e.NeedsFrame(FRAME));
  m.ShowSkin(4);
  te.Frames(2);
  EXPECT_FALSE(e.NeedsFrame(FRAME)) << "the viewer at rest";
  m.ButtonRotateRightHold();
  for (int i = 0; i < 3; ++i) {
    te.Frames(1);
    EXPECT_TRUE(e.NeedsFrame(FRAME)) << "frame " << i << " of the spin";
  }
  m.ButtonRotateRightUnhold();
  te.Frames(1);
  EXPECT_FALSE(e.NeedsFrame(FRAME));
}

TEST_F(FrameDemand, InputAndTimedWaitsAskForTheFrameTheyNeed) {
  OpenMain();
  // (A hovering mouse's move that changes no button's look is not such input: button_looks_test.)
  e.GetInput().PointerDown({1, 1});
  e.GetInput().PointerUp({1, 1});
  EXPECT_TRUE(e.NeedsFrame(FRAME)) << "queued input";
  te.Frames(1);
  EXPECT_FALSE(e.NeedsFrame(FRAME));

  engine::Object& holder = e.CurrentScene()->CreateObject("holder");
  auto& animator = holder.AddComponent<skin_model::Helper::Rotator>();
  te.Frames(1);
  EXPECT_TRUE(e.NeedsFrame(FRAME)) << "an animator keeps turning";
  animator.enabled = false;
  te.Frames(1);
  EXPECT_FALSE(e.NeedsFrame(FRAME));

  animator.StartRoutine([]() -> engine::Routine { co_await engine::Wait(1); }());
  EXPECT_FALSE(e.NeedsFrame(0.5f)) << "half a second before the wait ends";
  EXPECT_TRUE(e.NeedsFrame(1.0f));
  EXPECT_FLOAT_EQ(e.NextWakeTime(), e.GetClock().frameClock + 1);
}

}  // namespace
