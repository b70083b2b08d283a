// The drive protocol in-process: a Driver over a real App on a small fixture scene, lines in,
// JSON out. Covers the answer shapes of every command, the error answers (which must leave the
// session untouched and going), time against routine waits, and that presses reach the engine
// through its input queue at the right screen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/app.h"
#include "engine/camera.h"
#include "engine/widgets.h"
#include "platform/headless/driver.h"
#include "platform/test/test_services.h"

namespace {

using nlohmann::json;

// Hears presses on its pick volume, Escape, and marks when a one-second routine wait is over.
struct Probe : engine::Component {
  int presses = 0;
  bool escapeSeen = false;
  bool waited = false;
  void OnPointerDown() override { ++presses; }
  // The key is down for one frame only, so the flag is kept once it has been set.
  void Update() override { escapeSeen |= GetEngine().GetInput().EscapeDownThisFrame(); }
  // The wait begins in the first frame, not when the scene is built. The tests of wait and stats
  // count their times from there.
  void Start() override { StartRoutine(WaitASecond()); }
  engine::Routine WaitASecond() {
    co_await engine::Wait(1);
    waited = true;
  }
};

struct Fixture {
  // Both pointers lead into the scene that BuildFixture fills, which owns the components. The
  // counters live outside the scene, so tests can read them directly.
  Probe* probe = nullptr;
  engine::Image* cover = nullptr;
  int clicks = 0, holdDowns = 0, holdUps = 0;
};

engine::Image& AddImage(engine::Object& o, engine::Rect r) {
  auto& image = o.AddComponent<engine::Image>();
  image.rect = r;
  // Makes the image something that a press can hit, which every named UI target of the tests
  // needs.
  image.raycastTarget = true;
  return image;
}

// Builds one object for each kind of thing that the commands tell apart. Names, order and
// rectangles are all relied on by the tests: the order shows in tree, and what is made later lies
// in front, as hold does over the panel and cover over everything.
void BuildFixture(engine::Scene& s, Fixture& f) {
  engine::Object& camera = s.CreateObject("camera");
  camera.AddComponent<engine::Camera>();
  camera.GetTransform().localPosition = {0, 1, -10};

  engine::Object& figure = s.CreateObject("figure");
  f.probe = &figure.AddComponent<Probe>();
  auto& pick = figure.AddComponent<engine::BoxCollider>();
  // The box reaches from y 0 to 2 and is centred at the camera's height, straight ahead of it.
  pick.center = {0, 1, 0};
  pick.size = {1, 2, 1};

  engine::Object& panel = s.CreateObject("panel");
  // These fractions are exact in binary, so the state test can compare them without a tolerance.
  AddImage(panel, {0, 0, 720, 200}).color = {0.25f, 0.5f, 0.75f, 0.5f};
  engine::Object& ok = panel.AddChild("ok");
  AddImage(ok, {20, 20, 200, 100});  // relative to the panel
  // The references are good for as long as the button exists, as it belongs to ok itself. A click
  // leaves three traces: a count, a sound and a log line, each read by another test.
  ok.AddComponent<engine::Button>().onClick = [&f, &ok] {
    ++f.clicks;
    ok.GetScene().GetEngine().GetServices().audio->PlayOneShot("click", 0.5f);
    ok.GetScene().GetEngine().GetLog().Write("ok clicked");
  };
  ok.AddChild("label").AddComponent<engine::Text>().text = "OK";

  engine::Object& hold = s.CreateObject("hold");
  engine::Image& holdImage = AddImage(hold, {500, 20, 200, 100});
  holdImage.fillAmount = 0.25f;
  // The texture name and the rectangle 8, 48, 8, 8 come back unchanged in the sprite field of
  // state.
  holdImage.sprite = {std::make_shared<engine::Texture>(64, 64), "Skins/17", 8, 48, 8, 8};
  auto& holdButton = hold.AddComponent<engine::HoldButton>();
  holdButton.onDown = [&f] { ++f.holdDowns; };
  holdButton.onUp = [&f] { ++f.holdUps; };

  engine::Object& field = s.CreateObject("field");
  AddImage(field, {0, 1000, 720, 100});
  auto& input = field.AddComponent<engine::TextInput>();
  // The input keeps its own text and shows it through this child. When empty, the child shows the
  // placeholder while the input's text stays empty.
  input.view = &field.AddChild("text").AddComponent<engine::Text>();
  input.placeholder = "Reason";

  // Two objects named twin, each with a leaf, make both names ambiguous unless the path starts at
  // left or right.
  for (auto [side, x] : {std::pair{"left", 0.f}, std::pair{"right", 200.f}})
    AddImage(s.CreateObject(side).AddChild("twin").AddChild("leaf"), {x, 1150, 100, 100});

  engine::Object& spinner = s.CreateObject("spinner");
  spinner.GetTransform().localPosition = {1, 2, 3};
  // Set as -90 so that the report has to bring the angle into its range.
  spinner.GetTransform().SetLocalEulerAngles({0, -90, 0});
  spinner.AddChild("arm").GetTransform().localPosition = {0, 0, 1};
  spinner.AddChild("hidden").SetActive(false);

  engine::Object& cover = s.CreateObject("cover");
  f.cover = &AddImage(cover, {0, 0, 720, 1280});
  f.cover->blocksRaycasts = true;
  // Stays off until a test needs something in front that takes all presses.
  cover.SetActive(false);
}

struct DriverTest : ::testing::Test {
  // Must be declared before app, like recordings: the function given to app fills both while app
  // is being built, and a later initializer would reset the pointer to null.
  testing_services::MemoryPrefs* prefs = nullptr;
  headless::Recordings recordings;
  app::App app{PW_ASSET_DIR, [this](const app::ServiceContext&) {
                 // Starts from a set with nothing available, so just the services replaced below
                 // do anything.
                 app::ServiceSet s = app::ServiceSet::Unavailable();
                 auto p = std::make_unique<testing_services::MemoryPrefs>();
                 auto a = std::make_unique<headless::RecordingAudio>();
                 auto l = std::make_unique<headless::RecordingLinks>();
                 // The plain pointers are taken before the moves below, which leave p, a and l
                 // empty. The services belong to the set from then on.
                 prefs = p.get();
                 recordings = {a.get(), l.get()};
                 s.prefs = std::move(p);
                 s.audio = std::move(a);
                 s.links = std::move(l);
                 s.random = std::make_unique<testing_services::ScriptedRandom>();
                 return s;
               }};
  Fixture f;
  std::vector<std::string> shots;
  // Comes after app and recordings because it is built from both. The screenshot function stands
  // in for a front end: it notes the path and returns an error text, where an empty one means
  // success.
  headless::Driver driver{
      app, {.recordings = recordings, .screenshot = [this](const std::string& path) -> std::string {
              shots.push_back(path);
              return path == "fail.png" ? "cannot write fail.png: disk full" : "";
            }}};

  DriverTest() {
    engine::Engine& e = app.GetEngine();
    // The scenes have to be registered before Start looks one up by name.
    e.RegisterScene("Fixture", [this](engine::Scene& s) { BuildFixture(s, f); });
    e.RegisterScene("Other", [](engine::Scene& s) { s.CreateObject("only"); });
    // 0.625 px a unit with 50-px bars above and below: presses must convert canvas → screen.
    e.GetCanvas().SetScreenSize(450, 900);
    // Start loads the scene but runs no frame. Tests count their frames from 0 because of this.
    EXPECT_TRUE(app.Start("Fixture"));
  }

  json Ok(const std::string& line) {
    json answer = driver.Handle(line);
    // An answer without an "ok" field counts as a failure. Error uses the opposite default for the
    // same reason.
    EXPECT_EQ(answer.value("ok", false), true) << line << " → " << answer.dump();
    return answer;
  }
  std::string Error(const std::string& line) {
    json answer = driver.Handle(line);
    EXPECT_EQ(answer.value("ok", true), false) << line << " → " << answer.dump();
    return answer.value("error", std::string());
  }
  uint64_t Frame() { return app.GetEngine().GetClock().frameCount; }
  // Runs the driver over `input` as over stdin; each output line parsed as JSON.
  std::vector<json> RunLines(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    driver.Run(in, out);
    std::vector<json> answers;
    std::istringstream lines(out.str());
    // parse throws on a line that is not whole JSON, so a line break inside an answer fails the
    // test that caused it.
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }
};

TEST_F(DriverTest, MistakesAreAnsweredWithTheProblemAndChangeNothing) {
  struct Case {
    std::string line, mentions;
  };
  // The pairs hold a line and a piece of text that its error must contain. The name with \x01 is
  // split into two literals because a hex escape takes in all hex digits that follow, and b is
  // one.
  const std::vector<Case> cases = {
      {"", "empty command"},
      {"   ", "empty command"},
      {"bogus 1 2", "unknown command \"bogus\""},
      {"Frames 1", "unknown command \"Frames\""},
      {"frames", "frames needs a count"},
      {"frames x", "\"x\""},
      {"frames -1", "\"-1\""},
      {"frames 1.5", "\"1.5\""},
      {"frames 100001", "100000"},
      {"frames 2x", "\"2x\""},
      {"frames 1 0", "\"0\""},
      {"frames 1 -0.1", "\"-0.1\""},
      {"frames 1 nan", "\"nan\""},
      {"frames 1 inf", "\"inf\""},
      {"frames 1 0.1 3", "unexpected \"3\""},
      {"wait", "wait needs a number of seconds"},
      {"wait -1", "\"-1\""},
      {"wait soon", "\"soon\""},
      {"wait 601", "\"601\""},
      {"tap 10", "tap needs a canvas point"},
      {"tap 10 y", "\"10 y\""},
      {"load", "load needs a scene name"},
      {"load Nowhere", "unknown scene \"Nowhere\""},
      {"state", "state needs an object name"},
      {"state nothing", "unknown object \"nothing\""},
      {"state twin", "ambiguous name \"twin\": 2 visible objects have it (left/twin, right/twin)"},
      {"state twin/leaf", "ambiguous name \"twin\""},
      {"state spinner/hidden/x", "\"spinner/hidden\" has no descendant \"x\""},
      {"state panel/nothing", "\"panel\" has no descendant \"nothing\""},
      {"state panel/ok/label/deeper", "\"panel/ok/label\" has no descendant \"deeper\""},
      {"state panel/", "has no descendant \"\""},
      {"state a\x01"
       "b",
       "unknown object \"a\\u0001b\""},
      {"press camera", "\"camera\" is neither a UI object nor a figure"},
      {"press ghost", "unknown object \"ghost\""},
      {"down", "down needs a hold button name"},
      {"down panel/ok", "\"panel/ok\" is not a hold button"},
      {"up field", "\"field\" is not a hold button"},
      {"key", "key needs a key name"},
      {"key f13", "unknown key \"f13\""},
      {"key Escape", "unknown key \"Escape\""},
      {"type", "type needs a text input name"},
      {"type panel/ok hello", "\"panel/ok\" is not a text input"},
      {"tree all", "tree takes no arguments; unexpected \"all\""},
      {"quit now", "quit takes no arguments"},
      {"screenshot", "screenshot needs a file path"},
      {"screenshot fail.png", "cannot write fail.png: disk full"},
  };
  for (const Case& c : cases)
    EXPECT_NE(Error(c.line).find(c.mentions), std::string::npos) << c.line;
  EXPECT_EQ(Frame(), 0u) << "no mistake may run a frame";
  EXPECT_EQ(f.clicks + f.holdDowns + f.probe->presses, 0);
  EXPECT_FALSE(driver.QuitRequested());
  // After all the mistakes the driver still answers, and "load Nowhere" has not left the scene.
  EXPECT_EQ(Ok("scene")["scene"], "Fixture");
}

// The lists in the error texts come from the tables that the commands are looked up in.
TEST_F(DriverTest, TheListsInErrorTextsAreExactlyWhatIsAccepted) {
  // Sends a line that fails and cuts the list out of the error text: all that follows the marker
  // is split at the commas, and the blank in front of each word is dropped.
  auto listed = [&](const std::string& line, const std::string& after) {
    std::string error = Error(line);
    size_t at = error.find(after);
    EXPECT_NE(at, std::string::npos) << error;
    std::vector<std::string> words;
    std::istringstream list(error.substr(at + after.size()));
    for (std::string word; std::getline(list, word, ',');) words.push_back(word.substr(1));
    return words;
  };
  std::vector<std::string> commands = listed("bogus", "; commands:");
  for (const char* needed : {"frames", "stats", "opened", "quit"})
    EXPECT_NE(std::find(commands.begin(), commands.end(), needed), commands.end()) << needed;
  // The commands are sent bare, so many of them fail for lack of an argument. That is fine, as
  // long as none is called unknown. A command that succeeds has no error and reads as empty here.
  for (const std::string& word : commands)
    EXPECT_EQ(driver.Handle(word).value("error", "").find("unknown command"), std::string::npos)
        << word;
  std::vector<std::string> keys = listed("key f13", "; keys:");
  EXPECT_GE(keys.size(), 8u);
  for (const std::string& key : keys) Ok("key " + key);
}

TEST_F(DriverTest, RunAnswersEveryLineWithOneJsonLineUntilQuit) {
  // Six lines go in and five answers come out. The two bytes after "type field" are not valid
  // UTF-8, and state has to give them back inside JSON.
  std::vector<json> answers =
      RunLines("scene\nbogus\r\ntype field \xff\xfe\nstate field\nquit\nscene\n");
  ASSERT_EQ(answers.size(), 5u) << "nothing is read after quit";
  EXPECT_EQ(answers[0]["scene"], "Fixture");
  EXPECT_NE(answers[1]["error"].get<std::string>().find("\"bogus\";"), std::string::npos)
      << "the \\r of a CRLF line is not part of the command";
  EXPECT_TRUE(answers[3]["ok"]) << "bad UTF-8 in a text must still give valid JSON";
  EXPECT_EQ(answers[4], json({{"ok", true}}));
  EXPECT_TRUE(driver.QuitRequested());

  headless::Driver second(app, {});
  std::istringstream noQuit("frames 2");  // the last line has no newline, then input ends
  std::ostringstream out2;
  second.Run(noQuit, out2);
  // Both drivers share one app, so frame 2 also shows that none of the five commands before, type
  // included, ran a frame.
  EXPECT_EQ(json::parse(out2.str())["frame"], 2);
}

TEST_F(DriverTest, TextsHoldingControlCharactersStayOnTheirAnswerLine) {
  // Takes the start-up lines away, so that the next log answer holds just the line written here.
  Ok("log");
  app.GetEngine().GetLog().Write("first\nsecond\r\x01");
  std::vector<json> answers = RunLines("log\ntype field tab\there\nstate \x02\n");
  // Three commands, three output lines: a control character in a text must not break an answer in
  // two.
  ASSERT_EQ(answers.size(), 3u);
  // The log itself keeps a line one line (a terminal shows it too); the answers' JSON escapes
  // what else holds control characters.
  EXPECT_EQ(answers[0]["lines"], json::array({"first\\x0asecond\\x0d\\x01"}));
  EXPECT_EQ(answers[1]["text"], "tab\there");
  EXPECT_EQ(answers[2]["error"], "unknown object \"\\u0002\"");
}

TEST_F(DriverTest, FramesRunTheVirtualClock) {
  // "time" is when the last frame began; the first frame begins at 0.
  json a = Ok("frames 3");
  EXPECT_EQ(a["frame"], 3);
  EXPECT_NEAR(a["time"].get<double>(), 2.0 / 60, 1e-6);
  // The given step comes before each of the two frames, so the last one begins 2 * 0.25 s after
  // the frame at 2/60.
  EXPECT_NEAR(Ok("frames 2 0.25")["time"].get<double>(), 2.0 / 60 + 0.5, 1e-6);
  // 3 + 2 frames have run, and a count of 0 is allowed and adds none.
  EXPECT_EQ(Ok("frames 0")["frame"], 5);
}

TEST_F(DriverTest, WaitEndsInTheFrameWhereARoutineWaitingAsLongResumes) {
  // The probe began waiting one second at time 0, in the first frame.
  json done = Ok("wait 1");
  EXPECT_TRUE(f.probe->waited);
  EXPECT_GE(done["time"].get<double>(), 1.0 - 1e-6);
  // At 60 frames a second the frame at time 1 is about the 61st, because the first begins at 0.
  // The small tolerance above covers rounding in the summed steps.
  EXPECT_LT(done["time"].get<double>(), 1.0 + 1.0 / 60) << "not a frame longer";
  EXPECT_EQ(Ok("wait 0")["frame"], done["frame"]) << "waiting no time runs no frame";
}

TEST_F(DriverTest, PressAndTapLandOnTheNamedThingAndSayWhatWasHit) {
  // "ok" is enough as an answer, since no other object has that name.
  EXPECT_EQ(Ok("press panel/ok")["hit"], "ok");
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(Frame(), 1u) << "down and up arrive together in one frame";
  // The button spans 20 to 220 across and 20 to 120 down, so its centre is (120, 70).
  EXPECT_EQ(Ok("tap 120 70")["hit"], "ok") << "the button's centre in canvas units";
  EXPECT_EQ(f.clicks, 2);
  // Right of the button, which ends at 220, and left of hold, which starts at 500, so the panel
  // behind is hit.
  EXPECT_EQ(Ok("tap 360 100")["hit"], "panel");
  // The lowest images end at 1150 + 100 = 1250, so nothing lies here.
  EXPECT_EQ(Ok("tap 360 1270")["hit"], nullptr);
  EXPECT_EQ(Ok("tap -50 5000")["hit"], nullptr) << "off the canvas is nothing, not an error";
  EXPECT_EQ(f.clicks, 2);

  EXPECT_EQ(Ok("press figure")["hit"], "figure");
  EXPECT_EQ(f.probe->presses, 1);
  EXPECT_EQ(Ok("tap 360 580")["hit"], "figure") << "the pick volume's centre, projected";

  // Neither "leaf" nor "twin/leaf" would do, as both names exist on the left as well.
  EXPECT_EQ(Ok("press right/twin/leaf")["hit"], "right/twin/leaf")
      << "hits are named by the shortest path that leads back to them";

  f.cover->GetObject().SetActive(true);
  EXPECT_EQ(Ok("press figure")["hit"], "cover") << "what is in front takes the press";
  EXPECT_EQ(Ok("press panel/ok")["hit"], "cover");
  // Still 2: the cover took the press although it was the button that was named.
  EXPECT_EQ(f.clicks, 2);
}

TEST_F(DriverTest, HoldButtonsGoDownAndUpInSeparateFrames) {
  EXPECT_EQ(Ok("down hold")["hit"], "hold");
  EXPECT_EQ(f.holdDowns, 1);
  EXPECT_EQ(f.holdUps, 0);
  EXPECT_TRUE(app.GetEngine().GetInput().PointerHeld());
  Ok("frames 5");
  EXPECT_EQ(f.holdUps, 0) << "held across frames";
  Ok("up hold");
  EXPECT_EQ(f.holdUps, 1);
  EXPECT_FALSE(app.GetEngine().GetInput().PointerHeld());
  // One frame for down, five in between and one for up.
  EXPECT_EQ(Frame(), 7u);
}

TEST_F(DriverTest, EachDownIsAFingerOfItsOwnThatOnlyItsUpLifts) {
  Ok("down hold");
  Ok("down hold");
  // Both presses are counted, so the button is told of each finger and needs one up for each.
  EXPECT_EQ(f.holdDowns, 2) << "a second finger does not take over the first one's hold";
  Ok("up hold");
  EXPECT_EQ(f.holdUps, 1);
  EXPECT_TRUE(app.GetEngine().GetInput().PointerHeld()) << "the other finger is still down";
  Ok("up hold");
  EXPECT_EQ(f.holdUps, 2);
  EXPECT_FALSE(app.GetEngine().GetInput().PointerHeld());
  uint64_t frame = Frame();
  // With no finger left, up is an error that runs no frame and does not call onUp again.
  EXPECT_NE(Error("up hold").find("\"hold\" is not held; hold it first with down hold"),
            std::string::npos);
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(f.holdUps, 2);
}

TEST_F(DriverTest, StatsCountOnlyTheFramesThatCanDiffer) {
  EXPECT_EQ(Ok("stats")["redraw"], true) << "the scene has not started yet";
  Ok("frames 3");
  json still = Ok("stats");
  // Two of the three frames changed nothing and are left out of the count.
  EXPECT_EQ(still["frames"], 1) << "only the first frame, which started the components";
  EXPECT_EQ(still["redraw"], false) << "the probe's wait is a second away";
  // Only the presence and type of these counts are checked, as their values depend on the drawing.
  for (const char* field : {"draws", "texture_uploads", "buffer_uploads"})
    EXPECT_TRUE(still[field].is_number_integer()) << field;
  Ok("frames 10");
  EXPECT_EQ(Ok("stats")["frames"], 1) << "a still screen adds no frame";
  Ok("press panel/ok");
  EXPECT_EQ(Ok("stats")["frames"], 2) << "input does";
  // 14 frames have run, the last at 13/60 s, so one more second passes time 1, where the probe's
  // wait ends. Of all those frames just that one is added.
  Ok("wait 1");
  json woken = Ok("stats");
  EXPECT_EQ(woken["frames"], 3) << "so does the frame in which a wait ends";
  EXPECT_EQ(woken["redraw"], false);
}

TEST_F(DriverTest, KeysAndTextReachTheEngine) {
  // The key command runs the frame that carries the key, so the probe has seen it by the time of
  // the answer.
  Ok("key escape");
  EXPECT_TRUE(f.probe->escapeSeen);
  EXPECT_EQ(Frame(), 1u);

  EXPECT_EQ(Ok("type field  two  words ")["text"], "two  words ")
      << "the text starts at its first non-blank and keeps the rest";
  EXPECT_EQ(Ok("state field")["text"], "two  words ");
  Ok("press field");  // focuses it
  // Backspace takes the blank at the end, then home and delete take the first letter: "two  words
  // " becomes "wo  words".
  Ok("key backspace");
  Ok("key home");
  Ok("key delete");
  EXPECT_EQ(Ok("state field")["text"], "wo  words");
  EXPECT_EQ(Ok("type field")["text"], "") << "no text clears the field";
  EXPECT_EQ(Ok("state field/text")["text"], "Reason") << "the view shows the placeholder";
}

TEST_F(DriverTest, FocusNamesWhatHasTheKeyboardsFocusByItsDriveNameOrNull) {
  EXPECT_EQ(Ok("focus")["focus"], nullptr);
  // Tab with nothing focused goes to the first item, and shift+tab from there wraps round to the
  // last.
  Ok("key tab");
  EXPECT_EQ(Ok("focus")["focus"], "ok") << "the first in the order: the top row's left";
  Ok("key shift+tab");
  EXPECT_EQ(Ok("focus")["focus"], "field") << "round to the last";
  Ok("press panel/ok");
  EXPECT_EQ(Ok("focus")["focus"], "ok") << "a press moves the focus too";
  EXPECT_EQ(Error("focus field"), "focus takes no arguments; unexpected \"field\"");
}

TEST_F(DriverTest, StateReportsLookTextAndPlaceWithNullForWhatDoesNotApply) {
  json ok = Ok("state panel/ok");
  EXPECT_EQ(ok["name"], "panel/ok");
  EXPECT_EQ(ok["text"], "OK") << "a button shows the text below it";
  EXPECT_EQ(ok["sprite"], nullptr);

  json panel = Ok("state panel");
  EXPECT_EQ(panel["color"], json::array({0.25, 0.5, 0.75, 0.5}));
  EXPECT_EQ(panel["alpha"], 0.5);
  // The panel never sets a fill, so this is the default of a full image.
  EXPECT_EQ(panel["fill"], 1);
  EXPECT_EQ(panel["text"], nullptr);

  json hold = Ok("state hold");
  EXPECT_EQ(hold["fill"], 0.25);
  EXPECT_EQ(hold["sprite"], json({{"image", "Skins/17"}, {"rect", {8, 48, 8, 8}}}));

  json spinner = Ok("state spinner");
  EXPECT_EQ(spinner["position"], json::array({1, 2, 3}));
  EXPECT_EQ(spinner["euler"], json::array({0, 270, 0})) << "angles are in [0, 360)";
  json arm = Ok("state spinner/arm");
  EXPECT_EQ(arm["active"], true);
  EXPECT_EQ(arm["visible"], true);
  const double expected[3] = {0, 2, 3};  // a yaw of -90 turns the local +z to -x
  // The arm's offset (0, 0, 1) turns into (-1, 0, 0), and added to the spinner's (1, 2, 3) it
  // gives (0, 2, 3). The rotation is not exact, hence the tolerance.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(arm["position"][i].get<double>(), expected[i], 1e-5);

  json camera = Ok("state camera");
  // The object has neither an image nor a text, but the fields are there as null, so readers need
  // not test for them.
  for (const char* field : {"text", "color", "alpha", "fill", "sprite"})
    EXPECT_EQ(camera[field], nullptr) << field;

  json hidden = Ok("state spinner/hidden");
  EXPECT_EQ(hidden["active"], false);
  EXPECT_EQ(hidden["visible"], false);
  Ok("load Other");
  EXPECT_EQ(Error("state panel"), "unknown object \"panel\"") << "names are of the current scene";
}

TEST_F(DriverTest, TreeListsEveryObjectInOrderWithItsActiveFlag) {
  json objects = Ok("tree")["objects"];
  std::vector<std::string> paths;
  for (const json& o : objects) paths.push_back(o["path"]);
  // Objects come in the order of their making, each followed by its children before the next one.
  // Inactive ones are listed too.
  const std::vector<std::string> expected = {
      "camera",     "figure",          "panel",   "panel/ok",    "panel/ok/label", "hold",
      "field",      "field/text",      "left",    "left/twin",   "left/twin/leaf", "right",
      "right/twin", "right/twin/leaf", "spinner", "spinner/arm", "spinner/hidden", "cover"};
  EXPECT_EQ(paths, expected);
  // Counted from 0, so 16 is the hidden child and 15 the arm before it.
  EXPECT_EQ(objects[16], json({{"path", "spinner/hidden"}, {"active", false}}));
  EXPECT_EQ(objects[15]["active"], true);
}

TEST_F(DriverTest, SceneLoadTakesEffectBeforeTheAnswer) {
  EXPECT_EQ(Ok("load Other")["scene"], "Other");
  // No frames command lies between, so load itself has finished the change of scene.
  EXPECT_EQ(Ok("scene")["scene"], "Other");
  EXPECT_EQ(Ok("tree")["objects"], json::array({{{"path", "only"}, {"active", true}}}));
}

TEST_F(DriverTest, PrefsLogAndSoundsReportWhatHappenedSinceTheLastCall) {
  prefs->SetInt("skin_index", 17);
  prefs->SetString("sound", "off");
  // The number stays a number and the string a string in the answer.
  EXPECT_EQ(Ok("prefs")["prefs"], json({{"skin_index", 17}, {"sound", "off"}}));

  // Log and sounds hand out what is new and then start afresh, so earlier lines have to be taken
  // first. The second call of each below finds nothing.
  Ok("log");  // whatever start-up wrote
  Ok("press panel/ok");
  Ok("press panel/ok");
  EXPECT_EQ(Ok("log")["lines"], json::array({"ok clicked", "ok clicked"}));
  EXPECT_EQ(Ok("log")["lines"], json::array());
  EXPECT_EQ(Ok("sounds")["sounds"], json::parse(R"([{"clip":"click","volume":0.5},
                                                    {"clip":"click","volume":0.5}])"));
  EXPECT_EQ(Ok("sounds")["sounds"], json::array());
}

TEST_F(DriverTest, ScreenshotHandsTheWholePathToTheFrontEnd) {
  json a = Ok("screenshot /tmp/shots/main screen.png");
  // The blank belongs to the path: the rest of the line is one argument.
  EXPECT_EQ(shots, std::vector<std::string>{"/tmp/shots/main screen.png"});
  EXPECT_EQ(a["path"], "/tmp/shots/main screen.png");
  // The size is that of the screen set in the fixture, in pixels, not of the canvas.
  EXPECT_EQ(a["width"], 450);
  EXPECT_EQ(a["height"], 900);
  EXPECT_EQ(Frame(), 0u) << "a screenshot shows the current frame, it runs none";

  // A driver given neither a screenshot function nor recordings must answer with an error that
  // names the command.
  headless::Driver noFrontEnd(app, {});
  EXPECT_NE(noFrontEnd.Handle("screenshot a.png")["error"].get<std::string>().find("screenshot"),
            std::string::npos);
  EXPECT_NE(noFrontEnd.Handle("sounds")["error"].get<std::string>().find("sounds"),
            std::string::npos);
}

}  // namespace
