// The viewer's view on a bare figure, with no main screen around it: the tilt and the zoom stay
// within their limits, the zoom scales the scene's own field of view, and a reset undoes both.
#include <gtest/gtest.h>

#include "figure_fixture.h"
#include "main_screen/viewer_view.h"

namespace {

TEST(ViewerView, TiltAndZoomStayWithinTheirLimitsAndResetUndoesBoth) {
  FigureFixture f;
  engine::Camera& camera = *f.te.engine.CurrentScene()->MainCamera();
  const float ownFieldOfView = camera.fieldOfView;
  main_screen::ViewerView view;
  view.Attach(f.te.engine, *f.figure);

  view.TiltBy(50);
  view.TiltBy(50);
  EXPECT_EQ(view.Tilt(), main_screen::ViewerView::TILT_LIMIT);
  view.TiltBy(-3 * main_screen::ViewerView::TILT_LIMIT);
  EXPECT_EQ(view.Tilt(), -main_screen::ViewerView::TILT_LIMIT);

  view.ScaleZoom(0.5f);
  EXPECT_FLOAT_EQ(camera.fieldOfView, ownFieldOfView * 0.5f);
  view.ZoomBy(100);
  EXPECT_EQ(view.Zoom(), main_screen::ViewerView::ZOOM_MIN);
  view.ZoomBy(-100);
  EXPECT_EQ(view.Zoom(), main_screen::ViewerView::ZOOM_MAX);
  EXPECT_FLOAT_EQ(camera.fieldOfView, ownFieldOfView * main_screen::ViewerView::ZOOM_MAX);

  const engine::Transform& body = f.figure->body->GetTransform();
  EXPECT_NE(body.localPosition.y, 0) << "tilted, the body is set down on its lowest corner";
  view.Reset();
  EXPECT_EQ(view.Tilt(), 0);
  EXPECT_EQ(view.Zoom(), 1);
  EXPECT_FLOAT_EQ(camera.fieldOfView, ownFieldOfView);
  EXPECT_EQ(body.localPosition.y, 0) << "upright, it stands where the scene stood it";
}

}  // namespace
