// The guideline slideshow through the real Main scene, opened from the About panel: the frame of
// each slide change on the repeat timer's 2-second rhythm (at 1/60-s and 1/128-s frames), the
// wrap, a second Show, a reset and a showing after a Hide (frames of 1/64 s).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "main_scene_fixture.h"
#include "panels/panel_guideline_ios.h"

namespace {

constexpr float FRAME = 1.f / 64;
constexpr int STEP_FRAMES = 128;  // 2 s

// (frame, slide) at every change of the slide shown.
using SlideChanges = std::vector<std::pair<int, std::string>>;

struct Guideline : MainSceneFixture {
  panels::PanelGuidelineIOS* g = nullptr;
  float frame = FRAME;

  void SetUp() override {
    Open();
    g = m->panelGuidelineIOS;
    ASSERT_TRUE(g);
    m->ButtonMorePressed();
    m->ButtonAboutPressed();
    te.Frames(1, frame);
  }
  // The slide shown, by its picture's name, checked against its caption.
  std::string Slide() {
    const std::string& name = g->imageGuideline->sprite.name;
    const int i = name.back() - '0';
    EXPECT_EQ(g->textGuideline->text, g->texts[i]) << name;
    return name;
  }
  // A tap landing in the next frame.
  void Tap(const std::string& path) {
    const engine::Vec2 p =
        e.GetCanvas().CanvasToScreen(Get<engine::Widget>(path).CanvasRect().Center());
    e.GetInput().PointerDown(p);
    e.GetInput().PointerUp(p);
    te.Frames(1, frame);
  }
  // The press runs the frame in which Show starts the timer.
  void ShowByItsButton() { Tap("PanelGuidelineIOS.Show"); }
  // The changes of the slide shown over the next `frames` frames, counted from 1.
  SlideChanges Changes(int frames) {
    SlideChanges seen;
    std::string last = Slide();
    for (int f = 1; f <= frames; ++f) {
      te.Frames(1, frame);
      if (Slide() != last) seen.emplace_back(f, last = Slide());
    }
    return seen;
  }
};

// A frame length and the frames in 2 s: a step shows in the first frame at which 2 s have passed
// since Show, never in the one before. 1/128 s is exact in binary, so 1.99 s or 2.01 s shows.
struct FrameRate {
  const char* name;
  float frame;
  int stepFrames;
};
void PrintTo(const FrameRate& r, std::ostream* os) { *os << r.name; }

class GuidelineRhythm : public Guideline, public ::testing::WithParamInterface<FrameRate> {
 protected:
  GuidelineRhythm() { frame = GetParam().frame; }
};

TEST_P(GuidelineRhythm, ThreeSlidesStepEveryTwoSecondsFromShowAndWrapToTheFirst) {
  const int s = GetParam().stepFrames;
  EXPECT_EQ(Slide(), "Guideline/0") << "the scene starts it on the first slide";
  ShowByItsButton();
  EXPECT_TRUE(Shown("panelGuidelineIOS"));
  EXPECT_EQ(Changes(4 * s + 10), (SlideChanges{{s, "Guideline/1"},
                                               {2 * s, "Guideline/2"},
                                               {3 * s, "Guideline/0"},
                                               {4 * s, "Guideline/1"}}));
}

INSTANTIATE_TEST_SUITE_P(Guideline, GuidelineRhythm,
                         ::testing::Values(FrameRate{"At60Hz", 1.f / 60, 120},
                                           FrameRate{"At128Hz", 1.f / 128, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guideline, ASecondShowWithinASecondRestartsTheRhythmAndTheStep) {
  ShowByItsButton();
  te.Frames(2 * STEP_FRAMES, FRAME);
  ASSERT_EQ(Slide(), "Guideline/2");
  te.Frames(STEP_FRAMES / 4, FRAME);
  g->Show();  // between frames: the timer counts from the frame that just began
  te.Frames(STEP_FRAMES / 4, FRAME);
  g->Show();
  EXPECT_EQ(g->step, 0);
  EXPECT_EQ(Changes(2 * STEP_FRAMES),
            (SlideChanges{{STEP_FRAMES, "Guideline/1"}, {2 * STEP_FRAMES, "Guideline/2"}}))
      << "one timer, two seconds from the second Show, starting over at slide 1";
}

TEST_F(Guideline, ResetKeepsTheRhythmAndMakesTheNextStepSlideOne) {
  ShowByItsButton();
  te.Frames(2 * STEP_FRAMES, FRAME);
  ASSERT_EQ(Slide(), "Guideline/2");
  te.Frames(STEP_FRAMES / 2, FRAME);
  g->ResetGuideline();
  EXPECT_EQ(Slide(), "Guideline/2") << "nothing shown changes";
  EXPECT_EQ(Changes(STEP_FRAMES), (SlideChanges{{STEP_FRAMES / 2, "Guideline/1"}}));
}

TEST_F(Guideline, AfterHideTheNextShowOpensOnTheSlideShownLastThenSlideOne) {
  ShowByItsButton();
  te.Frames(STEP_FRAMES, FRAME);
  Tap("PanelGuidelineIOS.Hide");
  EXPECT_FALSE(Shown("panelGuidelineIOS"));
  te.Frames(2 * STEP_FRAMES + 20, FRAME);  // the timer steps the hidden panel on
  const std::string last = Slide();
  ASSERT_EQ(last, "Guideline/0");
  ShowByItsButton();
  EXPECT_EQ(Slide(), last);
  EXPECT_EQ(Changes(STEP_FRAMES), (SlideChanges{{STEP_FRAMES, "Guideline/1"}}));
}

TEST_F(Guideline, OneSlideShowsItselfAgainAtEveryStep) {
  g->sprites.resize(1);
  ShowByItsButton();
  for (int step = 1; step <= 3; ++step) {
    te.Frames(STEP_FRAMES, FRAME);
    EXPECT_EQ(g->step, 0) << "step " << step;
    EXPECT_EQ(Slide(), "Guideline/0");
  }
}

}  // namespace
