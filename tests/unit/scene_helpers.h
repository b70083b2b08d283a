// What the engine-level tests share: a loaded scene of one root object to build on, and presses
// that go through the engine's input queue as a player's would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"

namespace test_helpers {

// A test engine whose current scene holds one object, `root`.
struct RootScene {
  explicit RootScene(std::string assets = "/nonexistent") : te(std::move(assets)) {
    te.engine.RegisterScene("Test", [this](engine::Scene& s) { root = &s.CreateObject("root"); });
    te.engine.LoadSceneNow("Test");
  }
  testing_services::TestEngine te;
  engine::Object* root = nullptr;
};

// The screen pixel a press on `object` lands on: the centre of its UI rect, or the centre of its
// pick volume as the scene's camera sees it.
inline engine::Vec2 PressPoint(engine::Engine& e, const engine::Object& object) {
  if (auto* widget = object.GetComponent<engine::Widget>())
    return e.GetCanvas().CanvasToScreen(widget->CanvasRect().Center());
  auto* pick = object.GetComponent<engine::BoxCollider>();
  if (!pick) ADD_FAILURE() << object.Path() << " is neither UI nor a figure";
  engine::Vec3 centre = pick ? pick->center : engine::Vec3{};
  engine::Vec3 c = object.GetScene().MainCamera()->WorldToCanvas(
      object.GetTransform().LocalToWorld().TransformPoint(centre));
  return e.GetCanvas().CanvasToScreen({c.x, c.y});
}

// A pointer down and up at a screen pixel, landing in the next frame, which this runs.
inline void Tap(testing_services::TestEngine& te, engine::Vec2 screenPx,
                engine::PointerId pointer = engine::MOUSE_POINTER) {
  te.engine.GetInput().PointerDown(screenPx, pointer);
  te.engine.GetInput().PointerUp(screenPx, pointer);
  te.Frames(1);
}

}  // namespace test_helpers
