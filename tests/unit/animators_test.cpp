// The floater's bounds and turns, and the rotator's direction.
#include <gtest/gtest.h>

#include <functional>

#include "platform/test/test_services.h"
#include "skin_model/animators.h"

namespace {

// Puts one animator on an object in a small scene and steps frames of a chosen length, so the
// expected movement can be worked out by hand. The constructor registers a scene that creates the
// object at (1, 2, 3) and lets `add` configure it, then loads that scene at once. The builder
// holds `add` by reference, so the scene must not be loaded again once the constructor has
// returned.
struct AnimatorScene {
  testing_services::TestEngine te{"/nonexistent"};
  engine::Object* object = nullptr;
  // `add` puts the animator on the object while the scene is built, before its first set-up.
  explicit AnimatorScene(const std::function<void(engine::Object&)>& add) {
    te.engine.RegisterScene("A", [this, &add](engine::Scene& s) {
      object = &s.CreateObject("bob");
      object->GetTransform().localPosition = {1, 2, 3};
      add(*object);
    });
    te.engine.LoadSceneNow("A");
  }
  float Y() { return object->GetTransform().Position().y; }
};

TEST(Floater, StaysWithinItsRangeAndTurnsOnlyAtTheBounds) {
  struct Case {
    float speed, distance, dt;
  };
  // The second case has coarse steps: 0.3 fits once into a range of 0.5, from 2 to 2.3, and the
  // next step to 2.6 would pass the top.
  for (Case c : {Case{1, 0.5f, 1.f / 60}, Case{1, 0.5f, 0.3f}, Case{3, 0.25f, 1.f / 30}}) {
    AnimatorScene a([&](engine::Object& o) {
      auto& f = o.AddComponent<skin_model::Helper::Floater>();
      f.floatSpeed = c.speed;
      f.maxDistance = c.distance;
    });
    auto& f = *a.object->GetComponent<skin_model::Helper::Floater>();
    EXPECT_EQ(f.minY, 2);
    EXPECT_EQ(f.maxY, 2 + c.distance);
    float previous = a.Y();
    int lastDirection = f.direction;
    for (int i = 0; i < 400; ++i) {
      a.te.Frames(1, c.dt);
      ASSERT_GE(a.Y(), f.minY);
      ASSERT_LE(a.Y(), f.maxY);
      if (f.direction != lastDirection) {
        EXPECT_EQ(a.Y(), previous) << "the frame of a turn does not move";
        // The direction has already flipped, so its negative gives the dropped step: at 2.3 with
        // direction now -1, 2.3 + 0.3 = 2.6, above 2.5.
        float next = a.Y() + c.speed * -f.direction * c.dt;  // the step that was dropped
        EXPECT_TRUE(next > f.maxY || next < f.minY);
      }
      previous = a.Y();
      lastDirection = f.direction;
    }
  }
}

TEST(Floater, ZeroDistanceOnlyFlipsDirection) {
  AnimatorScene a(
      [](engine::Object& o) { o.AddComponent<skin_model::Helper::Floater>().maxDistance = 0; });
  auto& f = *a.object->GetComponent<skin_model::Helper::Floater>();
  // Both bounds are 2, so a step either way leaves the range and each frame is a turn.
  for (int i = 0; i < 10; ++i) {
    int before = f.direction;
    a.te.Frames(1);
    EXPECT_EQ(a.Y(), 2);
    EXPECT_EQ(f.direction, -before);
  }
}

TEST(Rotator, TurnsBySpeedTimesFrameTimeWithTheSignOfItsDirection) {
  for (bool clockwise : {true, false}) {
    AnimatorScene a([&](engine::Object& o) {
      auto& r = o.AddComponent<skin_model::Helper::Rotator>();
      r.rotateSpeed = 40;
      r.dirClockWise = clockwise;
    });
    // Four frames of 0.25 s make one second, so 40 degrees; the other way gives -40, which reads
    // as 320.
    a.te.Frames(4, 0.25f);
    EXPECT_NEAR(a.object->GetTransform().EulerAngles().y, clockwise ? 40 : 320, 1e-2);
  }
}

}  // namespace
