// How buttons show the pointer: a hovering mouse tints a button, a press sinks it by whole pixels,
// leaving takes both back, and a switched-off or hidden button shows nothing. A mouse move that
// changes no look needs no frame; one that changes it needs exactly one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"

namespace {

using engine::PressLook;

constexpr float FRAME = 1.f / 60;
constexpr engine::Color FACE{0.98f, 0.73f, 0.22f, 1};
constexpr engine::PointerId FINGER = 7;

struct ButtonLooks : ::testing::Test {
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  engine::Engine& e = te.engine;
  engine::Input& input = e.GetInput();
  int clicks = 0;

  ButtonLooks() { e.GetCanvas().SetScreenSize(450, 800); }

  // A button as the scene builder makes one: a face that takes the raycast, a label on it.
  template <class Kind = engine::Button>
  Kind& AddButton(const std::string& name, engine::Rect rect) {
    auto& face = scene.root->AddChild(name).AddComponent<engine::Image>();
    face.rect = rect;
    face.color = FACE;
    face.raycastTarget = true;
    auto& label = face.GetObject().AddChild("label").AddComponent<engine::Text>();
    label.rect = {0, 0, rect.w, rect.h};
    auto& button = face.GetObject().template AddComponent<Kind>();
    if constexpr (std::is_same_v<Kind, engine::Button>) button.onClick = [this] { ++clicks; };
    return button;
  }
  static engine::Image& Face(engine::Pressable& b) {
    return *b.GetObject().GetComponent<engine::Image>();
  }
  static engine::Text& Label(engine::Pressable& b) {
    return *b.GetObject().FindChild("label")->GetComponent<engine::Text>();
  }
  // A screen pixel on the canvas point (x, y).
  engine::Vec2 At(float x, float y) { return e.GetCanvas().CanvasToScreen({x, y}); }
  // Whether the queued input asks for a frame; then that frame.
  bool Step() {
    const bool needed = e.NeedsFrame(FRAME);
    te.Frames(1);
    return needed;
  }
  void ExpectAtRest(engine::Pressable& b, engine::Rect rect) {
    EXPECT_EQ(b.Look(), PressLook::Normal) << b.GetObject().Name();
    EXPECT_EQ(Face(b).color, FACE) << b.GetObject().Name();
    EXPECT_EQ(Label(b).CanvasRect().y, rect.y) << b.GetObject().Name();
  }
};

TEST_F(ButtonLooks, TheRuleTintsEveryLookButRestAndKeepsTheAlpha) {
  const engine::Color cases[] = {FACE, {0.27f, 0.32f, 0.4f, 1}, {1, 1, 1, 0.5f}, {0, 0, 0, 1}};
  for (engine::Color rest : cases) {
    EXPECT_EQ(engine::Pressable::Tinted(rest, PressLook::Normal), rest);
    const engine::Color hovered = engine::Pressable::Tinted(rest, PressLook::Hovered);
    const engine::Color pressed = engine::Pressable::Tinted(rest, PressLook::Pressed);
    EXPECT_NE(hovered, rest) << "hover on " << rest.r << "," << rest.g << "," << rest.b;
    EXPECT_EQ(hovered.a, rest.a);
    EXPECT_EQ(pressed.a, rest.a);
    if (rest.r + rest.g + rest.b > 0) {
      EXPECT_LT(pressed.r + pressed.g + pressed.b, rest.r + rest.g + rest.b) << "darker";
    }
  }
}

TEST_F(ButtonLooks, AHoveringMouseTintsWithOneFrameAndMovesThatChangeNothingAskForNone) {
  const engine::Rect rect{100, 100, 200, 100};
  engine::Button& button = AddButton("b", rect);
  te.Frames(1);
  ASSERT_FALSE(e.NeedsFrame(FRAME));

  input.PointerMoved(At(500, 500));
  EXPECT_FALSE(Step()) << "a move over no button changes nothing";
  input.PointerMoved(At(150, 150));
  EXPECT_TRUE(Step()) << "onto the button: the hover's frame";
  EXPECT_EQ(button.Look(), PressLook::Hovered);
  EXPECT_EQ(Face(button).color, engine::Pressable::Tinted(FACE, PressLook::Hovered));
  EXPECT_EQ(Label(button).CanvasRect().y, rect.y) << "a hover does not sink";
  EXPECT_FALSE(e.NeedsFrame(FRAME)) << "exactly one frame";

  for (int i = 0; i < 50; ++i) input.PointerMoved(At(110 + i, 120 + i));
  EXPECT_EQ(input.Queued().size(), 1u) << "moves one after another are one";
  EXPECT_FALSE(Step()) << "still on the same button";
  EXPECT_EQ(button.Look(), PressLook::Hovered);

  input.PointerLeft();
  EXPECT_TRUE(Step()) << "out of the window";
  ExpectAtRest(button, rect);
  EXPECT_FALSE(e.NeedsFrame(FRAME));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonLooks, APressSinksByWholePixelsWhileOnTheButtonAndLeavingTakesItBack) {
  const engine::Rect rect{100, 100, 200, 100};
  engine::Button& button = AddButton("b", rect);
  input.PointerMoved(At(150, 150));
  input.PointerDown(At(150, 150));
  te.Frames(1);
  EXPECT_EQ(button.Look(), PressLook::Pressed);
  EXPECT_EQ(Face(button).color, engine::Pressable::Tinted(FACE, PressLook::Pressed));
  const float scale = e.GetCanvas().Scale();
  EXPECT_NEAR((Label(button).CanvasRect().y - rect.y) * scale, 1, 1e-4) << "one pixel down";
  EXPECT_EQ(Face(button).rect.y, rect.y) << "the layout's rect is untouched";

  input.PointerMoved(At(500, 500));
  EXPECT_TRUE(Step());
  ExpectAtRest(button, rect);
  input.PointerMoved(At(120, 120));
  EXPECT_TRUE(Step()) << "back on while still down";
  EXPECT_EQ(button.Look(), PressLook::Pressed);
  input.PointerUp(At(120, 120));
  te.Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.Look(), PressLook::Hovered) << "the mouse rests on it after the click";
  EXPECT_EQ(Label(button).CanvasRect().y, rect.y);

  // Dragged off and let go elsewhere: no click, and nothing left pressed.
  input.PointerDown(At(120, 120));
  input.PointerMoved(At(600, 900));
  input.PointerUp(At(600, 900));
  te.Frames(1);
  EXPECT_EQ(clicks, 1);
  ExpectAtRest(button, rect);
}

TEST_F(ButtonLooks, TheSinkIsAWholeNumberOfPixelsAndAtLeastOneAtEverySize) {
  const engine::Rect rect{100, 100, 200, 100};
  engine::Button& button = AddButton("b", rect);
  const struct {
    int w, h;
    float pixels;
  } sizes[] = {{270, 480, 1}, {450, 800, 1}, {1366, 768, 1}, {720, 1280, 2}, {1170, 2532, 3}};
  for (auto [w, h, pixels] : sizes) {
    e.GetCanvas().SetScreenSize(w, h);
    input.PointerDown(At(150, 150), FINGER);
    te.Frames(1);
    EXPECT_NEAR((Label(button).CanvasRect().y - rect.y) * e.GetCanvas().Scale(), pixels, 1e-4)
        << w << "×" << h;
    input.PointerUp(At(150, 150), FINGER);
    te.Frames(1);
  }
  EXPECT_EQ(clicks, 5);
}

TEST_F(ButtonLooks, OnlyAMouseThatHoversTintsAndADownMouseHoversNothing) {
  const engine::Rect rect{100, 100, 200, 100}, other{100, 400, 200, 100};
  engine::Button& button = AddButton("b", rect);
  engine::Button& second = AddButton("c", other);
  // A finger's tap presses and is gone: it leaves no hover behind.
  input.PointerDown(At(150, 150), FINGER);
  te.Frames(1);
  EXPECT_EQ(button.Look(), PressLook::Pressed);
  input.PointerUp(At(150, 150), FINGER);
  te.Frames(1);
  ExpectAtRest(button, rect);
  // A mouse tap with no move before it (a script's tap) leaves none either.
  input.PointerDown(At(150, 150));
  input.PointerUp(At(150, 150));
  te.Frames(1);
  ExpectAtRest(button, rect);
  // A mouse that went down off the buttons and is dragged across one does not hover it.
  input.PointerMoved(At(600, 900));
  input.PointerDown(At(600, 900));
  te.Frames(1);
  input.PointerMoved(At(150, 450));
  te.Frames(1);
  ExpectAtRest(second, other);
  input.PointerUp(At(150, 450));
  te.Frames(1);
  EXPECT_EQ(second.Look(), PressLook::Hovered) << "let go, it hovers again";
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonLooks, AHoldShowsPressedForAsLongAsItLastsWhereverThePointerGoes) {
  const engine::Rect rect{100, 100, 200, 100};
  auto& hold = AddButton<engine::HoldButton>("hold", rect);
  input.PointerDown(At(150, 150), FINGER);
  te.Frames(1);
  EXPECT_EQ(hold.Look(), PressLook::Pressed);
  input.PointerMoved(At(600, 900), FINGER);
  te.Frames(1);
  EXPECT_EQ(hold.Look(), PressLook::Pressed) << "slid off, still holding";
  input.PointerUp(At(600, 900), FINGER);
  te.Frames(1);
  ExpectAtRest(hold, rect);
}

TEST_F(ButtonLooks, ASwitchedOffOrHiddenButtonShowsNoLookAndRestsForItsReturn) {
  const engine::Rect rect{100, 100, 200, 100};
  engine::Button& button = AddButton("b", rect);
  button.enabled = false;
  te.Frames(1);
  input.PointerMoved(At(150, 150));
  EXPECT_FALSE(Step()) << "a switched-off button has no hover to show";
  ExpectAtRest(button, rect);
  input.PointerDown(At(150, 150));
  te.Frames(1);
  ExpectAtRest(button, rect);
  input.PointerUp(At(150, 150));
  te.Frames(1);

  button.enabled = true;
  input.PointerMoved(At(151, 151));
  EXPECT_TRUE(Step());
  EXPECT_EQ(button.Look(), PressLook::Hovered);
  // Hidden under the still mouse by what a frame did: that frame puts it at rest.
  button.GetObject().SetActive(false);
  te.Frames(1);
  EXPECT_EQ(button.Look(), PressLook::Normal);
  EXPECT_EQ(Face(button).color, FACE);
  button.GetObject().SetActive(true);
  te.Frames(1);
  EXPECT_EQ(button.Look(), PressLook::Hovered) << "shown again under the mouse";
  EXPECT_EQ(clicks, 0);
}

}  // namespace
