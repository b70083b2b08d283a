/*
 * Plays the app's synthesized clips through the OpenAL audio and checks voices, log lines and
 * rendered samples. One group of tests opens the desktop audio on the null driver, which is chosen
 * in the environment before any test runs, and looks at the log and voice counts. The loopback
 * group asks for the mixed samples itself and compares them with the clips it synthesized. Since
 * the mixer adds a small delay, that comparison searches for the best alignment and accepts a few
 * steps of error.
 */
#include "platform/openal/openal_audio.h"
#include "platform/desktop/openal_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/openal/clip_synth.h"

namespace {

using openal::OpenAlAudio;

// openal-soft reads ALSOFT_DRIVERS once, at its first call in the process, so it is set before
// any test runs: tests never make a sound on a developer's speakers, and need no sound card.
class NullDriverEnvironment : public testing::Environment {
 public:
  // The last argument makes setenv replace a value already set in the developer's shell.
  void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 1); }
};
// The variable exists only so that the registration runs during static initialization, ahead of
// the tests. GoogleTest takes ownership of the environment and deletes it.
testing::Environment* const NULL_DRIVER =
    testing::AddGlobalTestEnvironment(new NullDriverEnvironment);

// The largest difference between `rendered` and `clip` at `gain`, at the delay (mixer latency)
// where they line up best: a few steps of the last bit when the one-shot came out unchanged.
double MismatchAtBestDelay(const std::vector<int16_t>& rendered, const std::vector<int16_t>& clip,
                           float gain) {
  // If the rendering is shorter than the clip, no delay fits and infinity is returned, so the
  // callers' upper limits fail rather than pass on nothing.
  double best = std::numeric_limits<double>::infinity();
  for (size_t delay = 0; delay < 256 && delay + clip.size() <= rendered.size(); ++delay) {
    double worst = 0;
    // A delay is given up as soon as its error reaches the best so far, since its worst difference
    // can only grow from there.
    for (size_t i = 0; i < clip.size() && worst < best; ++i) {
      worst = std::max(worst, std::abs(rendered[delay + i] - double{gain} * clip[i]));
    }
    best = std::min(best, worst);
  }
  return best;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widening to int lets the magnitude of -32768 come out as 32768, which an int16_t cannot hold.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(OpenAlAudio, NullDriverOpensAndPlaysBothClips) {
  engine::Log log;
  auto audioOwner = desktop::OpenDesktopAudio(log);
  OpenAlAudio& audio = *audioOwner;
  ASSERT_TRUE(audio.IsOpen()) << testing::PrintToString(log.Lines());
  audio.PlayOneShot("click", 1.f);
  audio.PlayOneShot("success", 0.5f);
  // A negative gain and a NaN are passed on purpose: neither may add a line to the log.
  audio.PlayOneShot("click", -1.f);
  audio.PlayOneShot("click", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

TEST(OpenAlAudio, UnknownClipIsOneLogLineNamingIt) {
  engine::Log log;
  auto audioOwner = desktop::OpenDesktopAudio(log);
  OpenAlAudio& audio = *audioOwner;
  // Lines from opening the device are dropped here, so the single line counted below belongs to
  // the unknown clip.
  log.TakeNew();
  audio.PlayOneShot("fanfare", 1.f);
  const std::vector<std::string> lines = log.TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"fanfare\""), std::string::npos) << lines[0];
  EXPECT_EQ(audio.PlayingVoices(), 0);
}

TEST(DesktopAudio, OpensOnItsOwnThreadAndPlaysOnceOpened) {
  engine::Log log;
  desktop::DesktopAudio audio(log);
  audio.PlayOneShot("click", 1.f);  // waits for the opening
  ASSERT_TRUE(audio.Opened().IsOpen()) << testing::PrintToString(log.Lines());
  EXPECT_EQ(audio.Opened().PlayingVoices(), 1);
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
  audio.PlayOneShot("fanfare", 1.f);
  ASSERT_EQ(log.Lines().size(), 1u) << "the audio's own lines reach the program's log";
  EXPECT_NE(log.Lines()[0].find("\"fanfare\""), std::string::npos) << log.Lines()[0];
}

// Time passes for this audio only when Render is called, so a voice counted right after
// PlayOneShot is still playing, however slow the machine is.
class LoopbackTest : public testing::Test {
 protected:
  void SetUp() override {
    audio = desktop::OpenLoopbackAudio(log);
    ASSERT_TRUE(audio->IsOpen()) << testing::PrintToString(log.Lines());
  }
  std::vector<int16_t> RenderClipLength(const std::vector<int16_t>& clip) {
    // The 512 extra samples leave room for every delay the search tries (up to 255) and let the
    // clip run out, which frees its voice.
    return audio->Render(static_cast<int>(clip.size()) + 512);
  }

  // The log is declared before the audio that writes to it, so it is destroyed after it.
  engine::Log log;
  std::unique_ptr<OpenAlAudio> audio;
  // The clips are synthesized at the audio's own sample rate, which is what makes a
  // sample-by-sample comparison possible.
  const std::vector<int16_t> click = openal::SynthesizeClick(OpenAlAudio::SAMPLE_RATE);
  const std::vector<int16_t> success = openal::SynthesizeSuccess(OpenAlAudio::SAMPLE_RATE);
};

TEST_F(LoopbackTest, OneShotSoundsAtTheRequestedGain) {
  // A peak of 2 out of 32767 still passes as silence, leaving room for rounding in the mixer.
  EXPECT_LE(Peak(audio->Render(1024)), 2) << "silence before anything plays";
  for (float gain : {1.f, 0.5f, 0.25f}) {
    audio->PlayOneShot("success", gain);
    EXPECT_LE(MismatchAtBestDelay(RenderClipLength(success), success, gain), 4) << "gain " << gain;
    EXPECT_EQ(audio->PlayingVoices(), 0) << "the clip played to its end";
  }
}

TEST_F(LoopbackTest, OverlappingOneShotsUseTheirOwnVoicesAndMix) {
  audio->PlayOneShot("success", 0.25f);
  audio->PlayOneShot("success", 0.25f);
  ASSERT_EQ(audio->PlayingVoices(), 2) << "a later play took over an earlier one";
  // Two copies started together add up to one at twice the gain.
  EXPECT_LE(MismatchAtBestDelay(RenderClipLength(success), success, 0.5f), 4);

  // The rendering above played both earlier voices to their end, so the two counted here are the
  // new ones.
  audio->PlayOneShot("success", 1.f);
  audio->PlayOneShot("click", 1.f);
  EXPECT_EQ(audio->PlayingVoices(), 2);
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

TEST_F(LoopbackTest, FullPoolDropsTheNewOneShotWithOneLine) {
  // One play more than there are voices: the last finds none free and must be dropped without
  // cutting off an earlier one.
  for (int i = 0; i < OpenAlAudio::VOICES + 1; ++i) audio->PlayOneShot("success", 0.1f);
  EXPECT_EQ(audio->PlayingVoices(), OpenAlAudio::VOICES);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("busy"), std::string::npos) << log.Lines()[0];
  // Rendering past the end of the clips frees the whole pool, so the click below is the only voice
  // left.
  RenderClipLength(success);
  audio->PlayOneShot("click", 1.f);
  EXPECT_EQ(audio->PlayingVoices(), 1) << "voices come free when their clip ends";
}

}  // namespace
