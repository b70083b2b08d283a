// UI hit-testing and dispatch, the canvas fit, and text entry.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/modal_screen.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"

namespace {

// Builds a bare scene whose widgets are placed by plain rectangles, and gathers in calls what the
// callbacks report, in order. The references are initialised in declaration order, each from the
// one before, so scene must come first and te before e.
struct UiScene : ::testing::Test {
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  engine::Engine& e = te.engine;
  engine::Object* root = scene.root;
  std::vector<std::string> calls;

  // The canvas is 720×1280, so this screen size gives a scale of 1 with no bars, and the tests can
  // use the same numbers for rectangles and presses.
  UiScene() { e.GetCanvas().SetScreenSize(720, 1280); }
  // Appends the image as the last child of its parent, or of root when none is given. Later
  // siblings lie in front, so the order of the Add calls sets the stacking in each test.
  engine::Image& Add(const std::string& name, engine::Rect r, engine::Object* parent = nullptr) {
    auto& image = (parent ? *parent : *root).AddChild(name).AddComponent<engine::Image>();
    image.rect = r;
    image.raycastTarget = true;
    return image;
  }
  engine::Button& ButtonOn(engine::Image& image) {
    auto& b = image.GetObject().AddComponent<engine::Button>();
    // The lambda keeps a reference to the image, which its scene object owns, and reads the name
    // at the time of the click.
    b.onClick = [this, &image] { calls.push_back(image.GetObject().Name()); };
    return b;
  }
  // Keeps the order RaycastAll returns, so a test checks the stacking as well as the set of
  // widgets hit.
  std::vector<std::string> Hits(engine::Vec2 p) {
    std::vector<std::string> names;
    for (engine::Widget* w : e.GetEvents().RaycastAll(p)) names.push_back(w->GetObject().Name());
    return names;
  }
  void Tap(engine::Vec2 p) { test_helpers::Tap(te, p); }
};

TEST_F(UiScene, HitsRunFrontToBackSkippingInactiveAndStoppingAtABlockingPanel) {
  Add("back", {0, 0, 400, 400});
  engine::Image& panel = Add("panel", {50, 50, 300, 300});
  Add("onPanel", {10, 10, 100, 100}, &panel.GetObject());  // rect relative to the panel
  Add("front", {0, 0, 100, 100});
  // The panel starts at 50 and its child at 10 inside it, so onPanel covers 60 to 160 on both
  // axes, and (70, 70) lies in all four rectangles.
  EXPECT_EQ(Hits({70, 70}), (std::vector<std::string>{"front", "onPanel", "panel", "back"}));
  EXPECT_EQ(Hits({150, 150}), (std::vector<std::string>{"onPanel", "panel", "back"}));
  EXPECT_EQ(Hits({500, 500}), std::vector<std::string>{});

  panel.blocksRaycasts = true;
  // The blocking panel is still reported itself, as is its child in front of it; only what lies
  // behind it is cut off.
  EXPECT_EQ(Hits({150, 150}), (std::vector<std::string>{"onPanel", "panel"}));
  panel.GetObject().SetActive(false);
  EXPECT_EQ(Hits({150, 150}), std::vector<std::string>{"back"}) << "children go with the panel";
}

TEST_F(UiScene, HitsAndPicksFollowTheTreeAsItChanges) {
  Add("first", {0, 0, 100, 100});
  EXPECT_EQ(Hits({50, 50}), std::vector<std::string>{"first"});
  Add("late", {0, 0, 100, 100});  // added after a raycast has seen the tree
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"late", "first"}));

  engine::Object& camera = root->AddChild("camera");
  camera.AddComponent<engine::Camera>();
  camera.GetTransform().localPosition = {0, 0, -10};
  auto addBox = [&](const std::string& name, float z) -> engine::BoxCollider& {
    engine::Object& o = root->AddChild(name);
    o.GetTransform().localPosition = {0, 0, z};
    return o.AddComponent<engine::BoxCollider>();
  };
  // The canvas centre becomes a ray along the camera's axis. The boxes sit on that axis at z 5 and
  // z 0, with the camera at z -10, so both are hit and only distance decides.
  const engine::Vec2 middle = e.GetCanvas().CanvasToScreen({360, 640});
  auto picked = [&] {
    engine::Object* o = e.GetEvents().PickObject(middle);
    return o ? o->Name() : std::string("none");
  };
  engine::BoxCollider& far = addBox("far", 5);
  EXPECT_EQ(picked(), "far");
  engine::BoxCollider& near = addBox("near", 0);
  EXPECT_EQ(picked(), "near") << "the nearest volume on the ray, though added later";
  // Both ways out of picking are tried: disabling the collider here, and deactivating the whole
  // object below. Each must take effect at the very next pick.
  near.enabled = false;
  EXPECT_EQ(picked(), "far");
  far.GetObject().SetActive(false);
  EXPECT_EQ(picked(), "none");
  near.enabled = true;
  EXPECT_EQ(picked(), "near");
}

TEST_F(UiScene, AButtonClicksWhenPressedAndReleasedOnItOnly) {
  ButtonOn(Add("a", {0, 0, 100, 100}));
  ButtonOn(Add("b", {200, 0, 100, 100}));
  Add("cover", {180, 0, 40, 100});  // covers part of b and has no button
  Tap({50, 50});
  // x 210 is inside both cover (180 to 220) and b (200 to 300). The cover is in front and takes
  // the press, so b doesn't click even though the cover has no button.
  Tap({210, 50});
  // The press lands on a and the release on b, which clicks neither.
  e.GetInput().PointerDown({50, 50});
  e.GetInput().PointerUp({250, 50});
  te.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  // The pointer was last at (250, 50), over b. The move below takes it to a place without widgets.
  EXPECT_TRUE(e.GetEvents().IsPointerOverUi());
  e.GetInput().PointerMoved({600, 600});
  te.Frames(1);
  EXPECT_FALSE(e.GetEvents().IsPointerOverUi());
}

TEST_F(UiScene, HoldButtonsReportDownAndUpInPairsWhereverTheUpLands) {
  auto& hold = Add("hold", {0, 0, 100, 100}).GetObject().AddComponent<engine::HoldButton>();
  hold.onDown = [this] { calls.push_back("down"); };
  hold.onUp = [this] { calls.push_back("up"); };
  e.GetInput().PointerDown({50, 50});
  te.Frames(1);
  // The release is far outside the button, and onUp must still run, or whatever onDown started
  // would go on.
  e.GetInput().PointerUp({500, 500});
  te.Frames(1);
  e.GetInput().PointerUp({50, 50});  // a stray up is not a second release
  te.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiScene, EachPointersHoldEndsWithThatPointersReleaseOnly) {
  for (const char* name : {"left", "right"}) {
    auto& hold = Add(name, {name[0] == 'l' ? 0.f : 200.f, 0, 100, 100})
                     .GetObject()
                     .AddComponent<engine::HoldButton>();
    // Capturing the pointer by value is enough, because it points to a string literal that
    // outlives the loop.
    hold.onDown = [this, name] { calls.push_back(std::string(name) + " down"); };
    hold.onUp = [this, name] { calls.push_back(std::string(name) + " up"); };
  }
  // Pointer 1 holds the right button and pointer 2 the left, so the numbers don't follow the
  // screen order.
  e.GetInput().PointerDown({250, 50}, 1);
  e.GetInput().PointerDown({50, 50}, 2);
  te.Frames(1);
  e.GetInput().PointerUp({600, 600}, 1);  // finger 1 slid off before it let go
  te.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"right down", "left down", "right up"}));
  // Pointer 2 is still down, so one finger's release must not clear the held state.
  EXPECT_TRUE(e.GetInput().PointerHeld());
  e.GetInput().PointerUp({50, 50}, 1);  // a second release of finger 1 ends nothing
  te.Frames(1);
  EXPECT_EQ(calls.size(), 3u);
  // Released over the right button, yet the left one reports up: the hold belongs to the pointer
  // that began it, not to the place of the release.
  e.GetInput().PointerUp({250, 50}, 2);
  te.Frames(1);
  EXPECT_EQ(calls.back(), "left up");
  EXPECT_FALSE(e.GetInput().PointerHeld());

  calls.clear();
  e.GetInput().PointerDown({50, 50}, 3);
  e.GetInput().PointerDown({50, 50}, 3);  // its release was lost: the first hold ends first
  // All three events are queued before a single frame, which must still report every down and up
  // in order.
  e.GetInput().PointerUp({50, 50}, 3);
  te.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"left down", "left up", "left down", "left up"}));
}

TEST_F(UiScene, AClickNeedsThePressAndTheReleaseOfOnePointer) {
  ButtonOn(Add("a", {0, 0, 100, 100}));
  e.GetInput().PointerDown({50, 50}, 1);
  e.GetInput().PointerDown({500, 500}, 2);
  e.GetInput().PointerUp({50, 50}, 2);  // another finger lifted over the button
  te.Frames(1);
  EXPECT_TRUE(calls.empty());
  // The release is at another point than the press but still on the button, which is enough for a
  // click by pointer 1.
  e.GetInput().PointerUp({60, 60}, 1);
  te.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(UiScene, PressesReachTheCanvasThroughTheLetterbox) {
  ButtonOn(Add("corner", {0, 0, 72, 128}));
  // A landscape screen twice as wide as the canvas fits: scale 0.5, bars of 540 px each side.
  e.GetCanvas().SetScreenSize(1440, 640);
  EXPECT_FLOAT_EQ(e.GetCanvas().Scale(), 0.5f);
  engine::Rect v = e.GetCanvas().Viewport();
  EXPECT_FLOAT_EQ(v.x, 540);
  EXPECT_FLOAT_EQ(v.w, 360);
  Tap({530, 10});  // in the bar
  EXPECT_TRUE(calls.empty());
  // Maps to canvas ((545 - 540) / 0.5, 10 / 0.5) = (10, 20), inside the 72×128 button. The press
  // at x 530 would map to x -20, off the canvas.
  Tap({545, 10});
  EXPECT_EQ(calls, std::vector<std::string>{"corner"});
  engine::Vec2 back = e.GetCanvas().ScreenToCanvas(e.GetCanvas().CanvasToScreen({100, 200}));
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
}

TEST_F(UiScene, TextInputTakesFocusOnPressAndEditsByCodePoint) {
  engine::Image& field = Add("field", {0, 0, 400, 80});
  auto& view = root->AddChild("view").AddComponent<engine::Text>();
  auto& input = field.GetObject().AddComponent<engine::TextInput>();
  input.view = &view;
  input.placeholder = "Why?";
  // Counted in code points, not bytes: the accepted text below has six characters, but € alone
  // takes three bytes.
  input.maxLength = 6;
  e.GetInput().TextEntered("ignored");  // nothing focused yet
  Tap({10, 10});
  ASSERT_TRUE(input.Focused());
  e.GetInput().TextEntered("añ€");
  // The caret moves between ñ and €, so Backspace leaves "a€" with the caret after a. Four more
  // characters fit there, b to e, which gives "abcde€".
  e.GetInput().KeyDown(engine::Key::Left);
  e.GetInput().KeyDown(engine::Key::Backspace);  // removes ñ, a two-byte code point
  e.GetInput().TextEntered("b\ncdefgh");         // control characters dropped, cut at 6
  te.Frames(1);
  EXPECT_EQ(input.GetText(), "abcde€");
  EXPECT_EQ(view.text, "abcde€");
  // The caret stood before €, so End is needed for the deletions to reach it. Ten presses on six
  // characters also show that Backspace on an empty text does nothing.
  e.GetInput().KeyDown(engine::Key::End);
  for (int i = 0; i < 10; ++i) e.GetInput().KeyDown(engine::Key::Backspace);
  te.Frames(1);
  EXPECT_EQ(input.GetText(), "");
  EXPECT_EQ(view.text, "Why?") << "the placeholder shows while empty";
  // A press away from the field ends its focus, so the x typed next must not arrive.
  Tap({600, 600});
  EXPECT_FALSE(input.Focused());
  e.GetInput().TextEntered("x");
  te.Frames(1);
  EXPECT_EQ(input.GetText(), "");
}

// A platform's own text field (the web page's) asks where a press focuses a text input before
// the press is handled, hands back the whole text with its caret, and ends the focus itself.
TEST_F(UiScene, APlatformFieldFindsTheInputAPressFocusesAndReplacesItsText) {
  engine::Image& field = Add("field", {0, 0, 400, 80});
  Add("label", {10, 10, 100, 40}, &field.GetObject());  // a target on the field
  ButtonOn(Add("button", {0, 200, 400, 80}));
  auto& input = field.GetObject().AddComponent<engine::TextInput>();
  input.maxLength = 5;
  engine::EventSystem& events = e.GetEvents();
  // The label lies in front and has no input of its own; the answer comes from its parent, the
  // field.
  EXPECT_EQ(events.TextInputAt({20, 20}), &input) << "a target on the field is the field's";
  EXPECT_EQ(events.TextInputAt({300, 40}), &input);
  EXPECT_EQ(events.TextInputAt({20, 220}), nullptr) << "a button";
  EXPECT_EQ(events.TextInputAt({20, 600}), nullptr) << "nothing";
  EXPECT_FALSE(input.Focused()) << "asking focuses nothing";

  Tap({300, 40});
  ASSERT_EQ(events.FocusedInput(), &input);
  // The arguments are the text before and after the caret. Without the tab the first part takes
  // three code points, leaving room for two of "cdef".
  input.Replace("a\tb€", "cdef");  // control characters dropped, cut at 5 code points
  EXPECT_EQ(input.GetText(), "ab€cd");
  // The caret is a byte offset: "ab€" is three code points but five bytes.
  EXPECT_EQ(input.Caret(), std::string("ab€").size()) << "the caret where the field had it";
  e.GetInput().KeyDown(engine::Key::Backspace);
  te.Frames(1);
  EXPECT_EQ(input.GetText(), "abcd") << "keys edit at that caret";

  events.Focus(nullptr);
  EXPECT_FALSE(input.Focused());
  EXPECT_EQ(events.FocusedInput(), nullptr);
  e.GetInput().TextEntered("x");
  te.Frames(1);
  EXPECT_EQ(input.GetText(), "abcd") << "text after the focus ended goes nowhere";

  engine::Image& cover = Add("cover", {0, 0, 720, 1280});
  cover.blocksRaycasts = true;
  // The cover was added last and fills the canvas, so it lies in front of the field at the point
  // asked about next.
  cover.GetObject().AddComponent<engine::ModalScreen>();
  te.Frames(1);
  EXPECT_EQ(events.TextInputAt({300, 40}), nullptr) << "a modal screen's press moves no focus";
}

// What a screen over the app takes, components under it never see: presses, keys, text, the
// wheel, and figure picks. Its own buttons still click, a release still ends a hold begun
// before, and the program's quit key passes.
TEST_F(UiScene, AModalScreenTakesEveryPressAndKeyFromTheSceneUnderIt) {
  engine::Image& under = Add("under", {0, 0, 720, 1280});
  ButtonOn(under);
  engine::Image& field = Add("field", {0, 0, 400, 80});
  auto& input = field.GetObject().AddComponent<engine::TextInput>();
  Tap({10, 10});
  ASSERT_TRUE(input.Focused());
  engine::Object& camera = root->AddChild("camera");
  camera.AddComponent<engine::Camera>().GetTransform().localPosition = {0, 0, -10};
  // Counts the presses that reach a scene object. Its onUpdate hook lets the test look at the
  // input from inside a component's Update, where a scene's own code would read it.
  struct Figure : engine::Component {
    int presses = 0;
    std::function<void()> onUpdate;
    void OnPointerDown() override { ++presses; }
    void Update() override {
      if (onUpdate) onUpdate();
    }
  };
  // Stands at the origin, on the axis of the camera at z -10, so a press at the canvas centre
  // would pick it if the modal screen let it through.
  engine::Object& figure = root->AddChild("figure");
  figure.AddComponent<engine::BoxCollider>();
  auto& presses = figure.AddComponent<Figure>();

  engine::Image& cover = Add("cover", {0, 0, 720, 1280});
  cover.blocksRaycasts = true;
  auto& modal = cover.GetObject().AddComponent<engine::ModalScreen>();
  std::vector<engine::Key> keys;
  // Records what the modal screen is handed. Quit is sent below too but is missing from the
  // expected list, as it goes past the screen to the program.
  modal.onKey = [&](engine::Key k) { keys.push_back(k); };
  engine::Image& close = Add("close", {600, 0, 120, 120}, &cover.GetObject());
  ButtonOn(close);
  te.Frames(1);
  calls.clear();

  engine::Input& in = e.GetInput();
  in.KeyDown(engine::Key::Escape);
  in.KeyDown(engine::Key::Right);
  in.TextEntered("x");
  in.Wheel(1, {360, 640});
  in.PointerDown({360, 640});
  in.KeyDown(engine::Key::Quit);
  // Set after the events are queued and before the frame that handles them, so these checks run
  // while that frame's input is current.
  presses.onUpdate = [&] {
    EXPECT_FALSE(in.EscapeDownThisFrame());
    EXPECT_FALSE(in.KeyDownThisFrame(engine::Key::Right));
    EXPECT_FALSE(in.KeyHeld(engine::Key::Right));
    EXPECT_FALSE(in.PointerDownThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_EQ(in.WheelThisFrame(), 0);
    EXPECT_TRUE(in.KeyDownThisFrame(engine::Key::Quit)) << "the quit key is the program's";
  };
  te.Frames(1);
  // Cleared before any further frame, since the Quit key counts as down only in the frame just run
  // and its check would fail in the next.
  presses.onUpdate = nullptr;
  in.PointerUp({360, 640});
  // Hits close, which covers x 600 to 720 and y 0 to 120 on the cover.
  Tap({660, 60});
  EXPECT_EQ(keys, (std::vector<engine::Key>{engine::Key::Escape, engine::Key::Right}));
  EXPECT_EQ(input.GetText(), "");
  EXPECT_TRUE(input.Focused()) << "a press on the screen over the app moves no focus";
  EXPECT_EQ(presses.presses, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"close"});

  cover.GetObject().SetActive(false);
  bool right = false;
  // The hook stays in place and overwrites right on each later update, so the value has to be
  // checked before the Tap below runs more frames.
  presses.onUpdate = [&] { right = in.KeyDownThisFrame(engine::Key::Right); };
  in.KeyDown(engine::Key::Right);
  te.Frames(1);
  EXPECT_TRUE(right) << "once the screen is gone, keys reach the scene again";
  // One press now does two things: it picks the figure and clicks the full-screen button, which
  // doesn't block raycasts.
  Tap({360, 640});
  EXPECT_EQ(presses.presses, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "under"}));
}

}  // namespace
