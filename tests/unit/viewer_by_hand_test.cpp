// The viewer by hand with fingers: one turns and tilts the figure, two pinch its zoom within the
// wheel's limits, and a finger that went down on a button stays that button's.
#include <gtest/gtest.h>

#include <map>

#include "main_scene_fixture.h"
#include "scene_helpers.h"

namespace {

struct ViewerByHand : MainSceneFixture {
  engine::Input& input = e.GetInput();

  void OpenViewer() {
    Open();
    Press("characters[0]");
    te.Frames(2);
  }
  engine::Vec2 At(float x, float y) { return e.GetCanvas().CanvasToScreen({x, y}); }
  // Each finger to its canvas point, all in one frame.
  void Move(const std::map<engine::PointerId, engine::Vec2>& points) {
    for (auto [id, p] : points) input.PointerMoved(At(p.x, p.y), id);
    te.Frames(1);
  }
  void Down(engine::PointerId id, engine::Vec2 p) {
    input.PointerDown(At(p.x, p.y), id);
    te.Frames(1);
  }
  void Up(engine::PointerId id, engine::Vec2 p) {
    input.PointerUp(At(p.x, p.y), id);
    te.Frames(1);
  }
  float Yaw() { return m->showBodyTransform->EulerAngles().y; }
};

TEST_F(ViewerByHand, OneFingerTurnsSidewaysAndTiltsWithinTheLimit) {
  OpenViewer();
  const float yaw = Yaw();
  Down(1, {260, 600});
  Move({{1, {300, 600}}});
  Move({{1, {360, 600}}});
  EXPECT_NEAR(Yaw(), yaw + 100 * SceneMainManager::DRAG_DEGREES, 1e-3);
  EXPECT_EQ(m->viewerTilt, 0) << "sideways only turns";
  Move({{1, {360, 500}}});
  EXPECT_NEAR(m->viewerTilt, 100 * SceneMainManager::DRAG_DEGREES, 1e-3) << "up tilts";
  Move({{1, {360, -2000}}});
  EXPECT_EQ(m->viewerTilt, SceneMainManager::TILT_LIMIT);
  Up(1, {360, -2000});
  EXPECT_EQ(m->viewerZoom, 1) << "one finger never zooms";
}

TEST_F(ViewerByHand, TwoFingersPinchTheZoomWithinTheWheelsLimits) {
  OpenViewer();
  Down(1, {300, 600});
  Down(2, {420, 600});  // 120 apart
  const float yaw = Yaw();
  Move({{1, {240, 600}}, {2, {480, 600}}});  // 240 apart: twice as close
  EXPECT_NEAR(m->viewerZoom, 0.5f, 1e-4);
  EXPECT_NEAR(Yaw(), yaw, 1e-3) << "a pinch does not turn";
  Move({{1, {0, 600}}, {2, {720, 600}}});
  EXPECT_EQ(m->viewerZoom, SceneMainManager::ZOOM_MIN);
  Move({{1, {359, 600}}, {2, {361, 600}}});
  EXPECT_EQ(m->viewerZoom, SceneMainManager::ZOOM_MAX);

  // The first finger lifts; the other goes on as a drag from where it is, without a jump.
  Up(1, {359, 600});
  const float before = Yaw();
  Move({{2, {401, 600}}});
  EXPECT_NEAR(Yaw(), before + 40 * SceneMainManager::DRAG_DEGREES, 1e-3);
  Up(2, {401, 600});

  // The wheel goes on from the pinch's zoom.
  m->ZoomViewer(1);
  EXPECT_NEAR(m->viewerZoom, SceneMainManager::ZOOM_MAX * SceneMainManager::ZOOM_STEP, 1e-5);
}

TEST_F(ViewerByHand, AFingerPutDownMidDragStartsThePinchFromWhereBothAre) {
  OpenViewer();
  Down(1, {300, 600});
  Move({{1, {320, 600}}});
  const float yaw = Yaw();
  // The second finger lands while the first moves on: that frame measures nothing.
  input.PointerMoved(At(340, 600), 1);
  Down(2, {500, 600});
  EXPECT_NEAR(Yaw(), yaw, 1e-3);
  EXPECT_EQ(m->viewerZoom, 1);
  // A third finger has no part in it.
  Down(3, {100, 900});
  Move({{3, {700, 300}}});
  EXPECT_EQ(m->viewerZoom, 1);
  EXPECT_NEAR(Yaw(), yaw, 1e-3);
}

TEST_F(ViewerByHand, ADragThatBeginsOnAButtonStaysTheButtons) {
  OpenViewer();
  const float yaw = Yaw();
  const engine::Rect home =
      Get<engine::Image>("ButtonHomePressed").CanvasRect();  // the viewer's bottom bar
  Down(1, home.Center());
  Move({{1, {360, 600}}});
  Move({{1, {600, 300}}});
  Up(1, {600, 300});
  EXPECT_NEAR(Yaw(), yaw, 1e-3);
  EXPECT_EQ(m->viewerTilt, 0);
  EXPECT_TRUE(Shown("panelShow")) << "let go off the button: no click";

  // A tap on a button still presses it.
  Press("ButtonHomePressed");
  EXPECT_TRUE(Shown("panelIndex"));
}

}  // namespace
