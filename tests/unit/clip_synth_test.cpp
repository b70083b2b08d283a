/*
 * Checks two synthesized sounds on their raw 16-bit samples, without playing them. A table of
 * clips feeds one loop that measures length, loudness and quiet ends at two sample rates. A second
 * check compares the energy of two frequencies near the start and the end of the success sound, so
 * that a wrong order of notes fails.
 */
#include "platform/openal/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;

struct ClipCase {
  const char* name;
  std::vector<int16_t> (*synthesize)(int);
  double minSeconds;
  double maxSeconds;
};

const ClipCase CLIPS[] = {{"click", openal::SynthesizeClick, 0.030, 0.050},
                          {"success", openal::SynthesizeSuccess, 0.250, 0.400}};

int PeakOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  return peak;
}

// Energy of one frequency in a stretch of samples (Goertzel).
double EnergyAt(const std::vector<int16_t>& samples, size_t from, size_t to, double hz,
                int sampleRate) {
  // The frequency enters only here, as an angle per sample, so a wrong sampleRate would measure
  // another pitch.
  const double coefficient = 2 * std::cos(2 * PI * hz / sampleRate);
  double previous = 0, beforePrevious = 0;
  for (size_t i = from; i < to; ++i) {
    const double current = samples[i] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  // The last two states give the squared magnitude. It is not divided by the length, so compare
  // results only over the same stretch.
  return previous * previous + beforePrevious * beforePrevious -
         coefficient * previous * beforePrevious;
}

TEST(ClipSynth, ClipsAreAudibleUnclippedOfTheirLengthAndFadeAtBothEnds) {
  for (const ClipCase& clip : CLIPS) {
    for (int rate : {44100, 48000}) {
      SCOPED_TRACE(std::string(clip.name) + " at " + std::to_string(rate) + " Hz");
      const std::vector<int16_t> pcm = clip.synthesize(rate);
      const double seconds = static_cast<double>(pcm.size()) / rate;
      EXPECT_GE(seconds, clip.minSeconds);
      EXPECT_LE(seconds, clip.maxSeconds);

      const int peak = PeakOf(pcm, 0, pcm.size());
      EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";
      // A sample of -32768 has magnitude 32768 and fails here too.
      EXPECT_LT(peak, 32767) << "reaches full scale, so it clips";

      // A clip that starts or stops away from zero pops at each end.
      const size_t edge = static_cast<size_t>(0.0002 * rate);
      EXPECT_LT(PeakOf(pcm, 0, edge), peak / 10);
      // At 44100 Hz edge is 8 samples (0.0002 * 44100 = 8.82, cut), so this looks at the last 80.
      EXPECT_LT(PeakOf(pcm, pcm.size() - 10 * edge, pcm.size()), peak / 10);
      EXPECT_LE(std::abs(pcm.front()), peak / 100);
      EXPECT_LE(std::abs(pcm.back()), peak / 100);
    }
  }
}

TEST(ClipSynth, SuccessChimeRisesInPitch) {
  constexpr int RATE = 44100;
  const std::vector<int16_t> pcm = openal::SynthesizeSuccess(RATE);
  const size_t third = pcm.size() / 3;
  // The first note is C6 and the last G6: the start holds the low one, the last part the high.
  EXPECT_GT(EnergyAt(pcm, 0, third, 1046.5, RATE), 4 * EnergyAt(pcm, 0, third, 1568.0, RATE));
  // The last stretch needs no factor of 4: the high note just has to outweigh the low one.
  EXPECT_GT(EnergyAt(pcm, 2 * third, pcm.size(), 1568.0, RATE),
            EnergyAt(pcm, 2 * third, pcm.size(), 1046.5, RATE));
}

}  // namespace
