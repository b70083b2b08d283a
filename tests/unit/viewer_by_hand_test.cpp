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
  EXPECT_NEAR(Yaw(), yaw + 100 * main_screen::ViewerView::DRAG_DEGREES, 1e-3);
  EXPECT_EQ(m->viewer.Tilt(), 0) << "sideways only turns";
  Move({{1, {360, 500}}});
  EXPECT_NEAR(m->viewer.Tilt(), 100 * main_screen::ViewerView::DRAG_DEGREES, 1e-3) << "up tilts";
  Move({{1, {360, -2000}}});
  EXPECT_EQ(m->viewer.Tilt(), main_screen::ViewerView::TILT_LIMIT);
  Up(1, {360, -2000});
  EXPECT_EQ(m->viewer.Zoom(), 1) << "one finger never zooms";
}

// However far the figure is tilted and turned, it rests on its pedestal: its lowest corner (of
// the first layer) on the pedestal's top, and its middle above the top's middle.
TEST_F(ViewerByHand, ATiltedFigureRestsOnItsPedestal) {
  OpenViewer();
  engine::Scene& scene = *e.CurrentScene();
  const engine::Object& top = *scene.Find("characterShow/pedestalTop");
  const engine::Vec3 topCentre = top.GetTransform().Position();
  const float topY = topCentre.y + top.GetTransform().localScale.y / 2;
  const float halfTop = top.GetTransform().localScale.x / 2;
  auto lowestAndMiddle = [&] {
    float lowest = 1e9f;
    for (int p = 0; p < 6; ++p) {
      const skin_model::BodyPart& part = *m->characterShow->body->parts[p];
      const engine::Vec3 size{part.front->GetTransform().localScale.x,
                              part.front->GetTransform().localScale.y,
                              part.left->GetTransform().localScale.x};
      for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
          for (float sz : {-0.5f, 0.5f}) {
            const engine::Vec3 corner{sx * size.x, sy * size.y, sz * size.z};
            lowest = std::min(lowest, part.GetTransform().LocalToWorld().TransformPoint(corner).y);
          }
    }
    const engine::Vec3 middle = m->showBodyTransform->LocalToWorld().TransformPoint({0, 16, 0});
    return std::pair{lowest, middle};
  };
  const auto [standing, upright] = lowestAndMiddle();
  EXPECT_NEAR(standing, topY, 1e-4) << "untilted, the soles stand on the top";
  for (float tilt : {-80.f, -35.f, -10.f, 10.f, 35.f, 80.f})
    for (float turn : {0.f, 30.f, 90.f}) {
      m->viewer.TiltBy(tilt - m->viewer.Tilt());
      m->showBodyTransform->Rotate({0, turn, 0});
      te.Frames(1);
      const auto [lowest, middle] = lowestAndMiddle();
      EXPECT_NEAR(lowest, topY, 1e-4) << "tilt " << tilt << ", turned " << turn;
      EXPECT_LT(std::abs(middle.x - topCentre.x), 1e-4) << tilt;
      EXPECT_LT(std::abs(middle.z - topCentre.z), halfTop) << tilt;
    }
}

TEST_F(ViewerByHand, TwoFingersPinchTheZoomWithinTheWheelsLimits) {
  OpenViewer();
  Down(1, {300, 600});
  Down(2, {420, 600});  // 120 apart
  const float yaw = Yaw();
  Move({{1, {240, 600}}, {2, {480, 600}}});  // 240 apart: twice as close
  EXPECT_NEAR(m->viewer.Zoom(), 0.5f, 1e-4);
  EXPECT_NEAR(Yaw(), yaw, 1e-3) << "a pinch does not turn";
  Move({{1, {0, 600}}, {2, {720, 600}}});
  EXPECT_EQ(m->viewer.Zoom(), main_screen::ViewerView::ZOOM_MIN);
  Move({{1, {359, 600}}, {2, {361, 600}}});
  EXPECT_EQ(m->viewer.Zoom(), main_screen::ViewerView::ZOOM_MAX);

  // The first finger lifts; the other goes on as a drag from where it is, without a jump.
  Up(1, {359, 600});
  const float before = Yaw();
  Move({{2, {401, 600}}});
  EXPECT_NEAR(Yaw(), before + 40 * main_screen::ViewerView::DRAG_DEGREES, 1e-3);
  Up(2, {401, 600});

  // The wheel goes on from the pinch's zoom.
  m->viewer.ZoomBy(1);
  EXPECT_NEAR(m->viewer.Zoom(),
              main_screen::ViewerView::ZOOM_MAX * main_screen::ViewerView::ZOOM_STEP, 1e-5);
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
  EXPECT_EQ(m->viewer.Zoom(), 1);
  // A third finger has no part in it.
  Down(3, {100, 900});
  Move({{3, {700, 300}}});
  EXPECT_EQ(m->viewer.Zoom(), 1);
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
  EXPECT_EQ(m->viewer.Tilt(), 0);
  EXPECT_TRUE(Shown("panelShow")) << "let go off the button: no click";

  // A tap on a button still presses it.
  Press("ButtonHomePressed");
  EXPECT_TRUE(Shown("panelIndex"));
}

}  // namespace
