// Where the scenes put their animators: the welcome screen's loading icon bobs and its block
// turns while the count runs, and both stop with the icon so the waiting screen is still; the
// main screen carries none, so it is still whenever nothing else moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"
#include "scenes/scenes.h"
#include "skin_model/animators.h"

namespace {

constexpr float FRAME = 1.f / 64;
constexpr int LONG_ENOUGH = 600;  // frames; more than the count needs

struct SceneAnimators : ::testing::Test {
  testing_services::TestEngine te{PW_ASSET_DIR};
  engine::Engine& e = te.engine;

  engine::Object& Find(const char* path) {
    engine::Object* o = e.CurrentScene()->Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    e.CurrentScene()->ForEachObject([&](engine::Object& o) {
      if (T* c = o.GetComponent<T>()) found.push_back(c);
    });
    return found;
  }
  // Where the icon's centre shows on the canvas.
  engine::Vec2 IconCentre() {
    return Find("loadingIcon").GetComponent<engine::Widget>()->CanvasRect().Center();
  }
};

TEST_F(SceneAnimators, TheLoadingIconBobsInPlaceAndItsBlockTurnsUntilTheCountHidesThem) {
  ASSERT_TRUE(e.LoadSceneNow("Welcome"));
  te.Frames(1, FRAME);
  ASSERT_EQ(All<skin_model::Helper::Floater>().size(), 1u);
  ASSERT_EQ(All<skin_model::Helper::Rotator>().size(), 1u);
  EXPECT_EQ(All<skin_model::Helper::Floater>()[0]->GetObject().Name(), "loadingIcon");
  const engine::Vec2 start = IconCentre();
  EXPECT_NEAR(start.x, 360, 0.5f);
  EXPECT_NEAR(start.y, 800, 0.5f) << "the icon starts where the layout puts it";
  engine::Transform& block = Find("loadingIcon/turning").GetTransform();
  engine::Camera& camera = *e.CurrentScene()->MainCamera();
  EXPECT_NEAR(camera.WorldToCanvas(block.Position()).y, start.y, 0.5f) << "inside the ring";

  float highest = start.y, lowest = start.y;
  const float yaw = block.EulerAngles().y;
  te.Frames(64, FRAME);
  EXPECT_NE(block.EulerAngles().y, yaw);
  while (!Find("tapToContinueText").ActiveSelf() && e.GetClock().frameCount < LONG_ENOUGH) {
    te.Frames(1, FRAME);
    highest = std::min(highest, IconCentre().y);
    lowest = std::max(lowest, IconCentre().y);
  }
  EXPECT_LT(highest, start.y - 10) << "it rose";
  EXPECT_GT(highest, start.y - 25) << "within its range";
  EXPECT_NEAR(lowest, start.y, 0.5f) << "and never sank below its start";
  te.Frames(1, FRAME);
  EXPECT_FALSE(e.NeedsFrame(FRAME)) << "the screen waiting for the tap is still";
}

TEST_F(SceneAnimators, TheMainScreenCarriesNone) {
  ASSERT_TRUE(e.LoadSceneNow("Main"));
  te.Frames(1, FRAME);
  EXPECT_TRUE(All<skin_model::Helper::Floater>().empty());
  EXPECT_TRUE(All<skin_model::Helper::Rotator>().empty());
}

}  // namespace
