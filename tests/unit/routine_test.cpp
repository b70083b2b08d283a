// Timed routines, repeat timers and the component lifecycle, stepped with a virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/test/test_services.h"
#include "scene_helpers.h"

namespace {

// Steps alpha by speed × 0.05 every 0.02 s towards `target`, writes the end value, and ends one
// interval later: the stepping the screen fader uses.
class AlphaStepper : public engine::Component {
 public:
  // Set by the test before the first frame, because Start() reads them when it begins the fade.
  float alpha = 0, speed = 0, target = 0;
  bool ended = false;
  engine::RoutineHandle handle;
  // The alpha as it stands when StartRoutine returns, which shows whether the first step has
  // already run by then.
  std::vector<float> seenByStart;
  // Started in the first frame, as screens start their fades.
  void Start() override {
    handle = StartRoutine(Fade(speed, target));
    seenByStart.push_back(alpha);
  }
  // Both parameters are taken by value, so they live in the coroutine's own frame and outlast the
  // call in Start(). They hide the members of the same names, so changing those during a fade has
  // no effect on it.
  engine::Routine Fade(float speed, float target) {
    // The direction is fixed once, from the alpha at the start. An alpha equal to the target
    // counts as falling.
    bool rising = target > alpha;
    for (bool going = true;;) {
      if (!going) break;
      float a = alpha + speed * (rising ? 0.05f : -0.05f);
      // Clamps a step that reaches or passes the target. Falling by 0.115 from 0.08 would give
      // -0.035, so 0 is written instead.
      if (rising ? a >= target : a <= target) {
        a = target;
        going = false;
      }
      alpha = a;
      // Also waited after the end value: the loop leaves at its top on the next pass, so ended is
      // set one interval after the target was reached.
      co_await engine::Wait(0.02f);
    }
    ended = true;
  }
};

using Harness = test_helpers::RootScene;

struct FadeCase {
  float from, speed, to;
  std::vector<float> alphas;  // after the start call, then after each later step
};

class FadeTiming : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeTiming, FirstStepInsideStartAndEndOneIntervalAfterTheEndValue) {
  const FadeCase& c = GetParam();
  Harness h;
  auto& fader = h.root->AddComponent<AlphaStepper>();
  fader.alpha = c.from;
  fader.speed = c.speed;
  fader.target = c.to;
  // The first frame begins at 0 s and runs Start(), which already takes the first step, so
  // alphas[0] is due with no time passed.
  h.te.Frames(1, 1.f / 64);
  ASSERT_EQ(fader.seenByStart.size(), 1u);
  ASSERT_FLOAT_EQ(fader.seenByStart[0], c.alphas[0]) << "the first step runs inside the start call";
  const engine::RoutineHandle& handle = fader.handle;
  // 0.02 s cannot be a whole number of binary frame times; with 1/64 s frames every second frame
  // is the first at which 0.02 s have passed (0.03125 s).
  for (size_t step = 1; step < c.alphas.size(); ++step) {
    // Each wait counts from the frame that ended the one before, not from an ideal 0.02 s grid.
    // After a step at 0.03125 s the next is due at 0.05125 s: the frame at 0.046875 s is too early
    // and the one at 0.0625 s takes it.
    h.te.Frames(1, 1.f / 64);
    EXPECT_NEAR(fader.alpha, c.alphas[step - 1], 1e-5f) << "no step before 0.02 s have passed";
    h.te.Frames(1, 1.f / 64);
    EXPECT_NEAR(fader.alpha, c.alphas[step], 1e-5f) << "step " << step;
    EXPECT_FALSE(handle.Done()) << "the end value waits one more interval";
  }
  // Two more frames cover the interval that follows the end value, and only then does the routine
  // finish.
  h.te.Frames(2, 1.f / 64);
  EXPECT_TRUE(handle.Done());
  EXPECT_TRUE(fader.ended);
}

// The rise moves by 2 × 0.05 = 0.1 a step and the fall by 2.3 × 0.05 = 0.115. The last case starts
// at its target: the step gives 0.9, which is clamped back to 1, so it writes one value and still
// waits its interval.
INSTANTIATE_TEST_SUITE_P(
    Fader, FadeTiming,
    ::testing::Values(
        FadeCase{0, 2, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
        FadeCase{1, 2.3f, 0, {0.885f, 0.77f, 0.655f, 0.54f, 0.425f, 0.31f, 0.195f, 0.08f, 0}},
        FadeCase{1, 2, 1, {1}}));

// Its routines write to one shared trace, so the order of the entries is the order in which they
// ran.
class Waiter : public engine::Component {
 public:
  std::vector<std::string> trace;
  // The name is taken by value because the routine uses it after the wait, when a caller's
  // temporary would be gone.
  engine::Routine Sleep(float s, std::string name) {
    trace.push_back(name + " start");
    co_await engine::Wait(s);
    trace.push_back(name + " end");
  }
  engine::Routine After(engine::RoutineHandle other) {
    co_await other;
    trace.push_back("waiter resumed");
  }
  // Has no end of its own. It logs before it first waits, so starting it already adds one tick.
  engine::Routine Forever() {
    for (;;) {
      trace.push_back("tick");
      co_await engine::NextFrame();
    }
  }
};

TEST(Routines, WaitEndsAtTheFirstFrameAtWhichTheTimeHasPassed) {
  Harness h;
  auto& w = h.root->AddComponent<Waiter>();
  w.StartRoutine(w.Sleep(0.5f, "a"));  // at 0 s, before the first frame, which begins at 0 s
  h.te.Frames(2, 0.25f);
  // The two frames began at 0 and 0.25 s, so the trace holds just the start entry.
  EXPECT_EQ(w.trace.size(), 1u);
  h.te.Frames(1, 0.25f);  // the frame that begins at 0.5 s
  EXPECT_EQ(w.trace.back(), "a end");
}

TEST(Routines, AWaiterOnAHandleResumesWhenThatRoutineEnds) {
  Harness h;
  auto& w = h.root->AddComponent<Waiter>();
  engine::RoutineHandle sleeper = w.StartRoutine(w.Sleep(0.1f, "a"));
  w.StartRoutine(w.After(sleeper));
  h.te.Frames(2, 0.05f);
  EXPECT_EQ(w.trace, (std::vector<std::string>{"a start"}));
  h.te.Frames(1, 0.05f);
  // The waiter goes on in the same frame in which the sleeper ends, after it, with no frame lost
  // between them.
  EXPECT_EQ(w.trace, (std::vector<std::string>{"a start", "a end", "waiter resumed"}));
  // Waiting on a routine that has already ended goes straight on.
  w.StartRoutine(w.After(sleeper));
  EXPECT_EQ(w.trace.back(), "waiter resumed");
  // No frame was run since the call, so the fourth entry was added inside StartRoutine itself.
  EXPECT_EQ(w.trace.size(), 4u);
}

TEST(Routines, NextFrameResumesOncePerFrame) {
  Harness h;
  auto& w = h.root->AddComponent<Waiter>();
  w.StartRoutine(w.Forever());
  h.te.Frames(3);
  // One tick from the start call and one from each of the three frames.
  EXPECT_EQ(w.trace.size(), 4u);
}

TEST(Routines, ReplacingTheSceneEndsThemWithoutResuming) {
  Harness h;
  auto& w = h.root->AddComponent<Waiter>();
  engine::RoutineHandle handle = w.StartRoutine(w.Sleep(0.1f, "a"));
  // The change is made at the end of the next frame. That frame begins at 0 s, so the 0.1 s wait
  // is still open when its scene goes. From then on w refers to a destroyed component, and the
  // test uses only the handle.
  h.te.engine.LoadScene("Test");
  h.te.Frames(1);
  EXPECT_FALSE(handle.Done()) << "ended, not finished";
  // Ten frames of 1/60 s run past the 0.1 s at which the wait would have ended.
  h.te.Frames(10);  // nothing left to resume; ASan would see a resumed frame of a dead scene
  EXPECT_EQ(h.te.engine.CurrentScene()->Routines().RoutineCount(), 0u);
}

class SleepOnStart : public Waiter {
 public:
  void Start() override { StartRoutine(Sleep(0.5f, "a")); }
};

TEST(Routines, WaitsInALaterSceneCountFromWhenTheyBegin) {
  testing_services::TestEngine te("/nonexistent");
  // Filled in by the scene's builder, so it is null until "Later" has been loaded.
  SleepOnStart* sleeper = nullptr;
  te.engine.RegisterScene("Later", [&](engine::Scene& s) {
    sleeper = &s.CreateObject("s").AddComponent<SleepOnStart>();
  });
  te.engine.RegisterScene("First", [](engine::Scene&) {});
  te.engine.LoadSceneNow("First");
  // At ten seconds an end time of plain 0.5 s would lie far in the past, and the wait would end at
  // once.
  te.Frames(40, 0.25f);  // ten seconds in
  te.engine.LoadScene("Later");
  // The first of these frames still belongs to the old scene, which is replaced at its end.
  te.Frames(2, 0.25f);  // the second frame starts the routine
  EXPECT_EQ(sleeper->trace, std::vector<std::string>{"a start"});
  te.Frames(1, 0.25f);
  EXPECT_EQ(sleeper->trace, std::vector<std::string>{"a start"}) << "only 0.25 s have passed";
  te.Frames(1, 0.25f);
  EXPECT_EQ(sleeper->trace, (std::vector<std::string>{"a start", "a end"}));
}

TEST(RepeatTimer, FiresFirstAfterAThenEveryBUntilCancelled) {
  Harness h;
  auto& c = h.root->AddComponent<Waiter>();
  int calls = 0;
  // The first delay is 1 s and the interval 2 s, so calls are due at 1, 3, 5 and 7 s.
  c.InvokeRepeating([&] { ++calls; }, 1, 2);
  h.te.Frames(4, 0.25f);  // frames at 0 … 0.75 s
  EXPECT_EQ(calls, 0);
  h.te.Frames(1, 0.25f);  // 1 s
  EXPECT_EQ(calls, 1);
  h.te.Frames(8, 0.25f);  // 3 s
  EXPECT_EQ(calls, 2);
  c.CancelInvoke();
  // Runs on to 8 s, past the calls that were due at 5 and 7 s.
  h.te.Frames(20, 0.25f);
  EXPECT_EQ(calls, 2);
}

// Asks a service-like caller for answers and keeps what comes back.
class Asker : public engine::Component {
 public:
  std::vector<std::string> heard;
  // The callback holds a bare this. What keeps it from running on a destroyed component is that
  // the engine drops answers meant for a replaced scene.
  engine::Reply<std::string> Ask() {
    return GetEngine().ReplyTo<std::string>([this](std::string s) { heard.push_back(s); });
  }
  // Takes its own copy of the Pending, yet sees the answer given through the test's one: copies
  // share a single result.
  engine::Routine AwaitAnswer(engine::Pending<int> answer) {
    heard.push_back("asked");
    int value = co_await answer;
    heard.push_back("got " + std::to_string(value) + " at frame " +
                    std::to_string(GetEngine().GetClock().frameCount));
  }
};

TEST(Replies, AnswersArriveInTheNextFramesServiceStepInOrder) {
  Harness h;
  auto& asker = h.root->AddComponent<Asker>();
  engine::Reply<std::string> reply = asker.Ask();
  reply("one");
  reply("two");  // a reply may answer more than once
  EXPECT_TRUE(asker.heard.empty()) << "a service's call only queues the answer";
  EXPECT_TRUE(h.te.engine.NeedsFrame(0)) << "an answer waiting is a reason to draw";
  h.te.Frames(1);
  EXPECT_EQ(asker.heard, (std::vector<std::string>{"one", "two"}));
  engine::Reply<std::string>{}("unbound");  // ignored, not a crash
  h.te.Frames(1);
  EXPECT_EQ(asker.heard.size(), 2u);
}

TEST(Replies, AnAnswerToAReplacedSceneIsDropped) {
  Harness h;
  std::vector<std::string> heard;
  engine::Reply<std::string> old =
      h.te.engine.ReplyTo<std::string>([&](std::string s) { heard.push_back("old scene: " + s); });
  old("before the load");  // queued, not yet delivered when the scene goes
  h.te.engine.LoadScene("Test");
  h.te.Frames(1);  // the answer's step runs before the load at the end of this frame
  EXPECT_EQ(heard, std::vector<std::string>{"old scene: before the load"});
  old("after the load");
  h.te.Frames(2);
  EXPECT_EQ(heard.size(), 1u) << "the scene that asked is gone";

  engine::Reply<std::string> current =
      h.te.engine.ReplyTo<std::string>([&](std::string s) { heard.push_back(s); });
  // LoadSceneNow replaces the scene on the spot, without a frame, so the service step has no
  // chance to deliver this answer first. With LoadScene above, the queued answer still got
  // through.
  current("queued");
  h.te.engine.LoadSceneNow("Test");
  h.te.Frames(1);
  EXPECT_EQ(heard.size(), 1u) << "an answer queued before the scene was replaced is dropped too";
}

TEST(Replies, ARoutineAwaitsAPendingAnswerAndResumesInTheFrameItCame) {
  Harness h;
  auto& asker = h.root->AddComponent<Asker>();
  engine::Pending<int> answer;
  engine::Reply<int> reply = h.te.engine.ReplyTo(answer);
  engine::RoutineHandle routine = asker.StartRoutine(asker.AwaitAnswer(answer));
  h.te.Frames(5);
  EXPECT_EQ(asker.heard, std::vector<std::string>{"asked"});
  EXPECT_FALSE(h.te.engine.NeedsFrame(1)) << "waiting for an answer needs no frames";
  reply(42);
  h.te.Frames(1);
  EXPECT_TRUE(answer.Ready());
  // Five frames passed without an answer; the sixth delivers it and resumes the routine at once
  // instead of one frame later.
  EXPECT_EQ(asker.heard, (std::vector<std::string>{"asked", "got 42 at frame 6"}));
  EXPECT_TRUE(routine.Done());
}

class Recorder : public engine::Component {
 public:
  // Keeps a reference to the list, so that all recorders of a test write to the same one and the
  // order between components can be checked.
  explicit Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {}
  void Awake() override { log_.push_back(name_ + ".Awake"); }
  void Start() override { log_.push_back(name_ + ".Start"); }
  void Update() override { log_.push_back(name_ + ".Update"); }
  void OnGui() override { log_.push_back(name_ + ".OnGui"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Lifecycle, AwakeOnLoadThenStartBeforeTheFirstFrameThenUpdateAndOnGui) {
  std::vector<std::string> log;
  testing_services::TestEngine te("/nonexistent");
  engine::Object* sleeper = nullptr;
  te.engine.RegisterScene("L", [&](engine::Scene& s) {
    engine::Object& a = s.CreateObject("a");
    a.AddComponent<Recorder>(log, "a");
    sleeper = &a.AddChild("sleeper");
    sleeper->AddComponent<Recorder>(log, "b");
    // Switched off while the scene is still being built, which holds back its Awake as well as its
    // Start.
    sleeper->SetActive(false);
    auto& button = a.AddChild("button").AddComponent<engine::Widget>();
    button.raycastTarget = true;
    // Covers the area from the corner to 720×1280, so the tap at (10, 10) lands on it.
    button.rect = {0, 0, 720, 1280};
    button.GetObject().AddComponent<engine::Button>().onClick = [&] { log.push_back("click"); };
  });
  te.engine.LoadSceneNow("L");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
  test_helpers::Tap(te, {10, 10});
  // The click falls between Start and Update: components are started before input is handled, and
  // a handler's changes are seen by the Update of the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.Start", "click", "a.Update", "a.OnGui"}));
  log.clear();
  sleeper->SetActive(true);
  // Awake runs inside the SetActive call, with no frame needed. Start waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"b.Awake"})) << "first set-up on activation";
  te.Frames(1);
  // The frame goes through the components once for each stage: every Update comes before the first
  // OnGui.
  EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.Start", "a.Update", "b.Update", "a.OnGui",
                                           "b.OnGui"}));
}

TEST(Scenes, ReplacementHappensAtTheEndOfTheFrame) {
  testing_services::TestEngine te("/nonexistent");
  std::vector<std::string> log;
  te.engine.RegisterScene(
      "One", [&](engine::Scene& s) { s.CreateObject("one").AddComponent<Recorder>(log, "one"); });
  te.engine.RegisterScene(
      "Two", [&](engine::Scene& s) { s.CreateObject("two").AddComponent<Recorder>(log, "two"); });
  // A name that was never registered is refused with false.
  EXPECT_FALSE(te.engine.LoadScene("Nope"));
  te.engine.LoadSceneNow("One");
  ASSERT_TRUE(te.engine.LoadScene("Two"));
  EXPECT_EQ(te.engine.CurrentScene()->Name(), "One");
  te.Frames(1);
  EXPECT_EQ(te.engine.CurrentScene()->Name(), "Two");
  // The old scene gets its whole frame, OnGui included. The new one is only awake at the end of
  // it; its Start belongs to the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"one.Awake", "one.Start", "one.Update", "one.OnGui",
                                           "two.Awake"}));
}

}  // namespace
