// The keyboard's focus: which items make the order and in what order, how Tab, Shift+Tab, Enter
// and Space move and press it, and where it goes when a panel opens and closes.
#include "engine/focus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/modal_screen.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"

namespace {

using engine::Key;

// A figure that takes presses while `takes` says so, as a grid figure with a skin does.
struct Figure : engine::Component, engine::FocusFigure {
  // A test clears this to take the figure out of the order.
  bool takes = true;
  int pressed = 0;
  bool TakesFocus() const override { return takes; }
  void PressedByKey() override { ++pressed; }
};

// Counts the Enter keys the screen's own step sees.
struct KeyWatcher : engine::Component {
  int enters = 0;
  // Runs inside the frame's step, so a test can look at a state that is over by the time Frames
  // returns.
  std::function<void()> onUpdate;
  void Update() override {
    // Counts an Enter only if the focus has left it for the screen. One that pressed the focused
    // item is not seen here.
    if (GetEngine().GetInput().KeyDownThisFrame(Key::Enter)) ++enters;
    if (onUpdate) onUpdate();
  }
};

// An engine on a scene of one root object, with builders of buttons and panels on it.
struct FocusWorld {
  // The references below are taken from this member and from each other, and members are set up in
  // the order they are declared, so this order must stay.
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  engine::Engine& e = te.engine;
  engine::Focus& focus = e.GetFocus();
  std::vector<std::string> clicks;

  // Panel covers exactly this size, and the places in the tests are chosen to fit it.
  FocusWorld() { e.GetCanvas().SetScreenSize(720, 1280); }

  // Without a parent the image goes on the scene root. It takes presses but is no item of the
  // order until a component such as a button is added to it.
  engine::Image& Face(const std::string& name, engine::Rect r, engine::Object* parent) {
    auto& image = (parent ? *parent : *scene.root).AddChild(name).AddComponent<engine::Image>();
    image.rect = r;
    image.raycastTarget = true;
    return image;
  }
  engine::Object& Button(const std::string& name, engine::Rect r,
                         engine::Object* parent = nullptr) {
    engine::Image& face = Face(name, r, parent);
    // The handler keeps a pointer to this world and its own copy of the name, so the world must
    // not be copied or moved once it has buttons.
    face.GetObject().AddComponent<engine::Button>().onClick = [this, name] {
      clicks.push_back(name);
    };
    return face.GetObject();
  }
  // A dimmed backdrop over the whole canvas that takes every press, as a panel's.
  engine::Object& Panel(const std::string& name) {
    engine::Image& dim = Face(name, {0, 0, 720, 1280}, nullptr);
    // This is what takes the items lying under the backdrop out of the order. Items added after
    // the panel lie over it and stay.
    dim.blocksRaycasts = true;
    return dim.GetObject();
  }
  // Both events arrive before the frame runs, so one frame sees the key go down and up.
  void Press(Key k) {
    e.GetInput().KeyDown(k);
    e.GetInput().KeyUp(k);
    te.Frames(1);
  }
  std::string Focused() const {
    return focus.Focused() ? focus.Focused()->Name() : std::string("none");
  }
  // Asks the focus for its order at the moment of the call, so a button added just before is
  // included.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (engine::Object* o : focus.Order()) names.push_back(o->Name());
    return names;
  }
};

struct FocusScene : ::testing::Test, FocusWorld {};

TEST_F(FocusScene, TheOrderReadsThePlacesInRowsFromTheTopEachFromTheLeft) {
  // Built out of reading order on purpose; "tall" spans both rows of the left column, and its
  // centre lies in the first row's height, so it reads with that row.
  Button("bottomRight", {400, 1000, 200, 100});
  // It starts 10 lower than bottomRight, but both have their centre at 1050. They share a row, and
  // the smaller x reads first.
  Button("bottomLeft", {100, 1010, 200, 80});
  Button("topRight", {500, 100, 100, 100});
  // Reaches from 60 to 260, so its centre is 160, inside topRight's 100 to 200. Its x of 0 then
  // puts it first in that row.
  Button("tall", {0, 60, 80, 200});
  Button("topLeft", {100, 120, 100, 40});
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"tall", "topLeft", "topRight", "bottomLeft", "bottomRight"}));
}

TEST_F(FocusScene, OnlyWhatAPressCouldReachIsInTheOrder) {
  struct Case {
    const char* what;
    std::function<void(FocusWorld&)> build;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"hidden, switched off or taking no presses",
       [](FocusWorld& s) {
         s.Button("shown", {0, 0, 100, 100});
         s.Button("hidden", {0, 200, 100, 100}).SetActive(false);
         s.Button("off", {0, 400, 100, 100}).GetComponent<engine::Button>()->enabled = false;
         s.Button("deaf", {0, 600, 100, 100}).GetComponent<engine::Image>()->raycastTarget = false;
         // Reaches from -300 to -200, wholly left of the canvas, where no press can land.
         s.Button("offCanvas", {-300, 800, 100, 100});
       },
       {"shown"}},
      {"a panel hides what it covers and brings its own",
       [](FocusWorld& s) {
         s.Button("under", {0, 0, 100, 100});
         engine::Object& panel = s.Panel("panel");
         s.Button("onPanel", {300, 300, 100, 100}, &panel);
         // Built after the panel and therefore on top of it, so it can still be pressed though it
         // is not the panel's child.
         s.Button("afterPanel", {300, 600, 100, 100});
       },
       {"onPanel", "afterPanel"}},
      {"a bar hides only what lies under it",
       [](FocusWorld& s) {
         // Its height, 1200 to 1260, lies within the bar's 1130 to 1280. The button aboveBar ends
         // at 960 and stays clear.
         s.Button("underBar", {0, 1200, 100, 60});
         s.Button("aboveBar", {0, 900, 100, 60});
         engine::Image& bar = s.Face("bar", {0, 1130, 720, 150}, nullptr);
         bar.blocksRaycasts = true;
         // A child's place counts from its parent, so y 20 is 1150 on the canvas and the button
         // reads after aboveBar.
         s.Button("onBar", {300, 20, 100, 100}, &bar.GetObject());
       },
       {"aboveBar", "onBar"}},
      {"a modal screen takes the order, wherever it lies in the tree",
       [](FocusWorld& s) {
         engine::Object& ad = s.scene.root->AddChild("ad");
         ad.AddComponent<engine::ModalScreen>();
         s.Button("close", {600, 0, 100, 100}, &ad);
         // Added after the modal screen, so it lies over it in the tree, and it is left out all
         // the same.
         s.Button("app", {0, 500, 100, 100});
       },
       {"close"}},
      {"a text input is an item",
       [](FocusWorld& s) {
         engine::Image& field = s.Face("field", {0, 0, 500, 100}, nullptr);
         field.GetObject().AddComponent<engine::TextInput>();
       },
       {"field"}},
  };
  for (const Case& c : cases) {
    // A new world for each case, apart from the fixture's own, so no item of one case appears in
    // the next.
    FocusWorld s;
    c.build(s);
    EXPECT_EQ(s.Order(), c.order) << c.what;
  }
}

TEST_F(FocusScene, TabAndShiftTabMoveAlongTheOrderAndWrapAround) {
  Button("a", {0, 0, 100, 100});
  Button("b", {200, 0, 100, 100});
  Button("c", {400, 0, 100, 100});
  struct Step {
    Key key;
    const char* focused;
  };
  // The first Tab starts from no focus and takes the first item. The fourth wraps from c to a, and
  // the Shift+Tab after it wraps back from a to c.
  const Step steps[] = {{Key::Tab, "a"},      {Key::Tab, "b"},      {Key::Tab, "c"},
                        {Key::Tab, "a"},      {Key::ShiftTab, "c"}, {Key::ShiftTab, "b"},
                        {Key::ShiftTab, "a"}, {Key::ShiftTab, "c"}};
  EXPECT_EQ(Focused(), "none");
  for (const Step& step : steps) {
    Press(step.key);
    EXPECT_EQ(Focused(), step.focused);
    EXPECT_TRUE(focus.RingVisible());
  }
  // Back to no focus at all, as at the start, to try the other direction from there.
  focus.Reset();
  Press(Key::ShiftTab);
  EXPECT_EQ(Focused(), "c") << "Shift+Tab from nowhere starts at the end";
}

TEST_F(FocusScene, EnterAndSpacePressTheFocusedButtonOnceAKeyMovedTheFocusThere) {
  auto& watcher = scene.root->AddComponent<KeyWatcher>();
  engine::Object& a = Button("a", {0, 0, 100, 100});
  Button("b", {200, 0, 100, 100});
  // A tap both clicks the button and moves the focus to it, but leaves the ring hidden. The ring
  // decides whether Enter and Space press the focused item.
  test_helpers::Tap(te, test_helpers::PressPoint(e, a));
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
  EXPECT_EQ(Focused(), "a") << "a press moves the focus";
  EXPECT_FALSE(focus.RingVisible()) << "without the ring";
  Press(Key::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"a"}) << "Enter after a press keeps its meaning";
  EXPECT_EQ(watcher.enters, 1) << "and reaches the screen";

  // The Tab goes on from the tapped button a, not from the start of the order, and it brings up
  // the ring.
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "b");
  Press(Key::Enter);
  Press(Key::Space);
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(watcher.enters, 1) << "a key that pressed the focused button reaches nothing else";

  // The point (600, 600) is far from both buttons, which end at y 100.
  test_helpers::Tap(te, e.GetCanvas().CanvasToScreen({600, 600}));
  EXPECT_EQ(Focused(), "none") << "a press on nothing takes the focus away";
}

TEST_F(FocusScene, TheFocusedFieldTakesTheTypingSpaceTypesAndEnterLeavesIt) {
  Button("before", {0, 0, 100, 100});
  engine::Image& face = Face("field", {0, 200, 500, 100}, nullptr);
  auto& field = face.GetObject().AddComponent<engine::TextInput>();
  engine::EventSystem& events = e.GetEvents();
  Press(Key::Tab);
  // The second Tab reaches the field, and arriving there is enough to start typing into it.
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "field");
  EXPECT_EQ(events.FocusedInput(), &field);
  // The key and its character come as two events, as from a real keyboard. The key must not be
  // used up as a press of the field, or the character would be lost.
  e.GetInput().KeyDown(Key::Space);
  e.GetInput().TextEntered(" ");
  te.Frames(1);
  EXPECT_EQ(field.GetText(), " ") << "Space is a character there";
  Press(Key::Enter);
  EXPECT_EQ(events.FocusedInput(), nullptr) << "Enter leaves the field";
  EXPECT_EQ(Focused(), "field") << "and the ring stays on it";
  Press(Key::Enter);
  EXPECT_EQ(events.FocusedInput(), &field) << "Enter on it again types into it";
  // The field is the last of two items, so this Tab wraps to the first one.
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "before");
  EXPECT_EQ(events.FocusedInput(), nullptr) << "the typing goes with the focus";
}

TEST_F(FocusScene, AnOpenKeyEntryKeepsEnterAndSpace) {
  auto& watcher = scene.root->AddComponent<KeyWatcher>();
  Button("a", {0, 0, 100, 100});
  engine::Object& entry = scene.root->AddChild("entry");
  entry.AddComponent<engine::KeyEntry>();
  Press(Key::Tab);
  Press(Key::Enter);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(watcher.enters, 1) << "the entry's Enter";
  // Only an active entry keeps the keys. With it switched off, the same Enter presses the button
  // that still has the focus.
  entry.SetActive(false);
  Press(Key::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(FocusScene, APanelTakesTheFocusAsItOpensAndGivesItBackAsItCloses) {
  Button("open", {0, 0, 100, 100});
  Button("other", {200, 0, 100, 100});
  engine::Object& panel = Panel("panel");
  Button("inside", {300, 600, 100, 100}, &panel);
  Button("close", {300, 800, 100, 100}, &panel);
  // Closed at first, so the Tab below finds only the two buttons behind it.
  panel.SetActive(false);
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "open");
  panel.SetActive(true);
  // The focus follows an opened or closed panel when a frame runs, not inside SetActive.
  te.Frames(1);
  EXPECT_EQ(Focused(), "inside");
  // Moves on within the panel first, so the way back must come from what was remembered at opening
  // and not from the last item focused.
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "close");
  panel.SetActive(false);
  te.Frames(1);
  EXPECT_EQ(Focused(), "open") << "back on what had it before the panel";

  // The middle of the button other. The tap moves the focus there and hides the ring, which is the
  // state the next opening is tried in.
  test_helpers::Tap(te, e.GetCanvas().CanvasToScreen({250, 50}));
  EXPECT_EQ(Focused(), "other");
  panel.SetActive(true);
  te.Frames(1);
  EXPECT_EQ(Focused(), "none") << "without the ring, nothing in the panel is chosen for the player";
}

TEST_F(FocusScene, AKeyHoldsAHoldButtonUntilItsReleaseAndForAFrameAtLeast) {
  engine::Image& face = Face("hold", {0, 0, 100, 100}, nullptr);
  auto& hold = face.GetObject().AddComponent<engine::HoldButton>();
  std::vector<std::string> calls;
  hold.onDown = [&] { calls.push_back("down"); };
  hold.onUp = [&] { calls.push_back("up"); };
  Press(Key::Tab);
  e.GetInput().KeyDown(Key::Space);
  // Three frames with the key held must give a single down call: a hold is not started anew in
  // each frame.
  te.Frames(3);
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
  EXPECT_EQ(hold.Look(), engine::PressLook::Pressed);
  e.GetInput().KeyDown(Key::Space);  // the key's repeat
  te.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
  e.GetInput().KeyUp(Key::Space);
  te.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(hold.Look(), engine::PressLook::Normal);

  calls.clear();
  bool heldInUpdate = false;
  auto& watcher = scene.root->AddComponent<KeyWatcher>();
  // Remembers whether any step ran while the down call had come and the up call had not.
  watcher.onUpdate = [&] {
    heldInUpdate = heldInUpdate || calls == std::vector<std::string>{"down"};
  };
  te.Frames(1);
  // The release is already waiting when the frame starts. It has to take effect after the step, or
  // the step would find both calls made and never see the hold.
  Press(Key::Enter);  // down and up within one frame, as the web page sends a key
  EXPECT_TRUE(heldInUpdate) << "the frame's step saw the hold";
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(FocusScene, AFigureIsAnItemWhileItTakesPressesAndNoUiLiesOverIt) {
  engine::Object& camera = scene.root->AddChild("camera");
  camera.AddComponent<engine::Camera>();
  // Set back by 10 units, so the figure shows in the middle of the view, around canvas point (360,
  // 640).
  camera.GetTransform().localPosition = {0, 0, -10};
  engine::Object& figureObject = scene.root->AddChild("figure");
  figureObject.AddComponent<engine::BoxCollider>();
  auto& figure = figureObject.AddComponent<Figure>();
  Button("corner", {0, 0, 100, 100});
  EXPECT_EQ(Order(), (std::vector<std::string>{"corner", "figure"}));
  const engine::Rect place = focus.PlaceOf(figureObject);
  EXPECT_TRUE(place.Contains({360, 640})) << "the pick volume as the camera sees it";
  EXPECT_GT(place.w, 0);

  // From no focus, Shift+Tab takes the last item, which is the figure, as the corner button reads
  // before it.
  Press(Key::ShiftTab);
  EXPECT_EQ(Focused(), "figure");
  Press(Key::Enter);
  EXPECT_EQ(figure.pressed, 1) << "Enter runs what a tap runs";

  figure.takes = false;
  // Covers 300 to 420 across and 600 to 680 down, and so the figure's middle at (360, 640).
  Face("cover", {300, 600, 120, 80}, nullptr);  // also a tree change, which the order follows
  EXPECT_EQ(Order(), std::vector<std::string>{"corner"});
}

TEST_F(FocusScene, FocusOnRingsAnItemOfTheOrderAndAsksForTheFrameThatShowsIt) {
  Button("a", {0, 0, 100, 100});
  engine::Object& b = Button("b", {200, 0, 100, 100});
  engine::Object& hidden = Button("hidden", {400, 0, 100, 100});
  hidden.SetActive(false);
  // Lets the engine come to rest after the buttons were built. Otherwise a frame still wanted for
  // them would hide whether FocusOn asks for one.
  te.Frames(2);
  ASSERT_FALSE(e.NeedsFrame(0));
  focus.FocusOn(&b);
  EXPECT_EQ(Focused(), "b");
  EXPECT_TRUE(focus.RingVisible());
  EXPECT_TRUE(e.NeedsFrame(0)) << "no input woke the engine: the focus asks for the frame";
  te.Frames(1);
  EXPECT_FALSE(e.NeedsFrame(0));
  // The focus was on b. A refused target clears it and does not leave it where it was.
  focus.FocusOn(&hidden);
  EXPECT_EQ(Focused(), "none") << "what is not in the order takes no focus";
}

TEST_F(FocusScene, TheGenerationMovesWithTheOrderAndTheFocusAlone) {
  Button("a", {0, 0, 100, 100});
  // Works out the order once before the number is read, so that first pass is not taken for a
  // change later.
  focus.Order();
  const uint64_t start = focus.Generation();
  te.Frames(3);
  EXPECT_EQ(focus.Generation(), start) << "still frames change nothing";
  Press(Key::Tab);
  const uint64_t moved = focus.Generation();
  // Only a difference is checked. A user of the number can tell that something changed, not how
  // much.
  EXPECT_NE(moved, start);
  Button("b", {200, 0, 100, 100});
  // Brings the order up to date with the new button before the number is compared.
  focus.Order();
  EXPECT_NE(focus.Generation(), moved);
}

}  // namespace
