// The screen fader: its steps in single precision, the first inside the start call, one every
// 0.02 s at the first frame at which the interval has passed (at 1/60-s and 1/128-s frames), the
// end one interval after the end value, and the one set of parameters that starts overlapping in
// time share.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "panels/fader.h"
#include "platform/test/test_services.h"

namespace {

// 1/64 s frames for the tests of how fades share the fader: every second frame (0.03125 s) is
// the first at which a wait of 0.02 s is over.
constexpr float FRAME = 1.f / 64;

struct FaderScene : ::testing::Test {
  testing_services::TestEngine te{"/nonexistent"};
  engine::Image* image = nullptr;
  panels::Fader* fader = nullptr;
  int done = 0;

  void SetUp() override {
    te.engine.RegisterScene("Fade", [this](engine::Scene& s) {
      engine::Object& o = s.CreateObject("fader");
      image = &o.AddComponent<engine::Image>();
      image->color = {0.2f, 0.4f, 0.6f, 0};
      fader = &o.AddComponent<panels::Fader>();
    });
    te.engine.RegisterScene("Other", [](engine::Scene& s) { s.CreateObject("nothing"); });
    te.engine.LoadSceneNow("Fade");
    te.Frames(1, FRAME);
  }
  float Alpha() const { return image->color.a; }
  panels::Fader::FadeDoneHandler Count() {
    return [this] { ++done; };
  }
  // One fade interval: two frames.
  void Interval() { te.Frames(2, FRAME); }
  // Runs one long frame, so that the next frame begins at least `seconds` of engine time in.
  void SkipTo(double seconds) {
    const double now = te.engine.GetClock().frameClock;
    if (now < seconds) te.Frames(1, static_cast<float>(seconds - now));
  }
};

struct FadeCase {
  const char* name;
  float from;
  bool in;
  float speed;
  std::vector<float> alphas;  // right after the start call, then after each further step
};

// A frame length, and how many such frames a wait of 0.02 s takes: it ends at the first frame at
// which 0.02 s have passed. 1/128 s is exact in binary, so a longer interval (0.031 s takes 4)
// shows; 1/60 s is the common display's.
struct FrameRate {
  const char* name;
  float frame;
  int framesPerInterval;
};
constexpr FrameRate RATES[] = {{"At60Hz", 1.f / 60, 2}, {"At128Hz", 1.f / 128, 3}};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const FrameRate& r, std::ostream* os) { *os << r.name; }

class FadeTable : public FaderScene,
                  public ::testing::WithParamInterface<std::tuple<FadeCase, FrameRate>> {};

// Each row at each frame length, both from the start and once the engine has run for 10^7 s
// (about four months), where a single-precision clock would move in whole seconds.
TEST_P(FadeTable, StepsOnEachSideOfEveryIntervalThenEndOneIntervalAfterTheEndValue) {
  const auto& [c, rate] = GetParam();
  const int before = rate.framesPerInterval - 1;  // the last frame before 0.02 s have passed
  for (const double from : {0.0, 1e7}) {
    SCOPED_TRACE(testing::Message() << "from " << from << " s");
    SkipTo(from);
    done = 0;
    image->color.a = c.from;
    engine::RoutineHandle handle =
        c.in ? fader->StartFadeIn(Count(), c.speed) : fader->StartFadeOut(Count(), c.speed);
    ASSERT_NEAR(Alpha(), c.alphas[0], 1e-6f) << "the first step runs inside the start call";
    for (size_t step = 1; step < c.alphas.size(); ++step) {
      te.Frames(before, rate.frame);
      EXPECT_NEAR(Alpha(), c.alphas[step - 1], 1e-6f) << "no step before 0.02 s: step " << step;
      te.Frames(1, rate.frame);
      EXPECT_NEAR(Alpha(), c.alphas[step], 1e-6f) << "step " << step;
    }
    EXPECT_EQ(Alpha(), c.alphas.back()) << "the end value itself is written";
    EXPECT_FALSE(handle.Done()) << "the step that writes the end value still waits";
    te.Frames(before, rate.frame);
    EXPECT_FALSE(handle.Done());
    EXPECT_EQ(done, 0);
    te.Frames(1, rate.frame);
    EXPECT_TRUE(handle.Done());
    EXPECT_EQ(done, 1);
    te.Frames(rate.framesPerInterval, rate.frame);
    EXPECT_EQ(done, 1) << "the callback runs once";
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_EQ(image->color.g, 0.4f);
    EXPECT_EQ(image->color.b, 0.6f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fader, FadeTable,
    ::testing::Combine(
        ::testing::Values(FadeCase{"InAtSpeed2",
                                   0,
                                   true,
                                   2,
                                   {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
                          FadeCase{"OutAtSpeed2_3",
                                   1,
                                   false,
                                   2.3f,
                                   {0.885f, 0.77f, 0.655f, 0.54f, 0.425f, 0.31f, 0.195f, 0.08f, 0}},
                          FadeCase{"InFromOpaque", 1, true, 2, {1}},
                          FadeCase{"OutFromTransparent", 0, false, 2, {0}}),
        ::testing::ValuesIn(RATES)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Frames of exactly the step's 0.02 s: the wait is over at every frame, so a fade steps once a
// frame to its end (summed in single precision, the clock fell short of it from the fifth step).
TEST_F(FaderScene, AtFramesOfOneIntervalItStepsEveryFrame) {
  const std::vector<float> alphas = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
  image->color.a = 0;
  engine::RoutineHandle handle = fader->StartFadeIn(Count(), 2);
  for (size_t step = 1; step < alphas.size(); ++step) {
    te.Frames(1, 0.02f);
    EXPECT_NEAR(Alpha(), alphas[step], 1e-6f) << "step " << step;
  }
  te.Frames(1, 0.02f);
  EXPECT_TRUE(handle.Done());
  EXPECT_EQ(done, 1);
}

TEST_F(FaderScene, SetOpaqueAndSetTransparentMoveAlphaAtOnceAndARunningFadeGoesOnFromThere) {
  fader->SetOpaque();
  EXPECT_EQ(Alpha(), 1);
  fader->StartFadeOut(2);
  EXPECT_NEAR(Alpha(), 0.9f, 1e-6f);
  fader->SetOpaque();
  EXPECT_EQ(Alpha(), 1) << "no routine is stopped";
  Interval();
  EXPECT_NEAR(Alpha(), 0.9f, 1e-6f);
  fader->SetTransparent();
  Interval();
  EXPECT_EQ(Alpha(), 0) << "the fade-out writes its end value from there";
  EXPECT_EQ(image->color.r, 0.2f);
  EXPECT_EQ(image->color.b, 0.6f);
}

TEST_F(FaderScene, AStartOfTheOtherDirectionEndsTheRunningFadeWithTheCallbackStoredThen) {
  fader->SetOpaque();
  engine::RoutineHandle out = fader->StartFadeOut(Count(), 2);
  Interval();
  EXPECT_NEAR(Alpha(), 0.8f, 1e-6f);
  engine::RoutineHandle in = fader->StartFadeIn(2);
  EXPECT_NEAR(Alpha(), 0.9f, 1e-6f) << "the new fade goes on from the alpha left behind";
  Interval();
  EXPECT_TRUE(out.Done()) << "the fade-out found its flag cleared at its next step";
  EXPECT_EQ(Alpha(), 1);
  Interval();
  EXPECT_TRUE(in.Done());
  EXPECT_EQ(done, 0) << "the stored callback is none, so nothing was called";

  image->color.a = 0.5f;
  engine::RoutineHandle down = fader->StartFadeOut(2);
  fader->StartFadeIn(Count(), 2);
  Interval();
  EXPECT_TRUE(down.Done());
  EXPECT_EQ(done, 1) << "the ending fade-out calls the new start's callback";
  for (int i = 0; i < 4; ++i) Interval();
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(done, 1);
  Interval();
  EXPECT_EQ(done, 2) << "and so does the fade-in when it ends";
}

TEST_F(FaderScene, TwoFadesOfOneDirectionStepSideBySideWithTheNewSpeedAndBothCallBack) {
  engine::RoutineHandle first = fader->StartFadeIn(1);
  EXPECT_NEAR(Alpha(), 0.05f, 1e-6f);
  engine::RoutineHandle second = fader->StartFadeIn(Count(), 2);
  EXPECT_NEAR(Alpha(), 0.15f, 1e-6f);
  for (float expected : {0.35f, 0.55f, 0.75f, 0.95f}) {
    Interval();
    EXPECT_NEAR(Alpha(), expected, 1e-5f) << "two steps of the new speed per interval";
  }
  Interval();
  EXPECT_EQ(Alpha(), 1);
  EXPECT_FALSE(first.Done()) << "the routine that wrote 1 waits one more interval";
  EXPECT_TRUE(second.Done()) << "the other found the flag cleared at its next step";
  EXPECT_EQ(done, 1);
  Interval();
  EXPECT_TRUE(first.Done());
  EXPECT_EQ(done, 2) << "each routine called the stored callback";
}

TEST_F(FaderScene, ARoutineWaitingOnTheHandleResumesOneIntervalAfterTheEndValue) {
  std::vector<float> seen;
  auto waiter = [&]() -> engine::Routine {
    co_await fader->StartFadeIn(2);
    seen.push_back(te.engine.GetClock().frameClock);
  };
  const float start = te.engine.GetClock().frameClock;
  fader->StartRoutine(waiter());
  for (int i = 0; i < 30; ++i) te.Frames(1, FRAME);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_GE(seen[0] - start, 10 * 0.02f) << "ten intervals from the start to the end";
  EXPECT_FLOAT_EQ(seen[0] - start, 10 * 2 * FRAME) << "resumed in the frame the fade ended";
}

TEST_F(FaderScene, ReplacingTheSceneEndsAFadeWithoutItsCallback) {
  fader->StartFadeIn(Count(), 2);
  te.engine.LoadScene("Other");
  te.Frames(30, FRAME);
  EXPECT_EQ(done, 0);
}

}  // namespace
