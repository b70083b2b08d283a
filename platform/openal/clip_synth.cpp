#include "platform/openal/clip_synth.h"

#include <algorithm>
#include <cmath>

namespace openal {
namespace {

constexpr double PI = 3.14159265358979323846;

// One decaying partial: a raised-cosine attack avoids a step at the onset, an exponential decay
// gives the struck, bell-like character.
struct Tone {
  double start;      // seconds into the clip
  double frequency;  // Hz
  double attack;     // seconds
  double decay;      // time constant, seconds
  double level;
};

void AddTone(std::vector<double>& mix, int sampleRate, const Tone& tone) {
  const size_t first = static_cast<size_t>(tone.start * sampleRate);
  for (size_t i = first; i < mix.size(); ++i) {
    const double t = static_cast<double>(i - first) / sampleRate;
    const double rise = t < tone.attack ? 0.5 - 0.5 * std::cos(PI * t / tone.attack) : 1.0;
    mix[i] += tone.level * rise * std::exp(-t / tone.decay) * std::sin(2 * PI * tone.frequency * t);
  }
}

// Scales the loudest sample to `peak` of full scale and fades the tail to exactly zero, so the
// clip neither clips nor ends on a step that would be heard as a pop.
std::vector<int16_t> ToPcm(std::vector<double> mix, int sampleRate, double peak, double fadeOut) {
  const size_t fadeSamples = std::min(mix.size(), static_cast<size_t>(fadeOut * sampleRate));
  for (size_t k = 0; k < fadeSamples; ++k) {
    const double x = static_cast<double>(k) / static_cast<double>(fadeSamples);
    mix[mix.size() - 1 - k] *= 0.5 - 0.5 * std::cos(PI * x);
  }
  double loudest = 0;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
  std::vector<int16_t> pcm(mix.size());
  std::transform(mix.begin(), mix.end(), pcm.begin(),
                 [gain](double s) { return static_cast<int16_t>(std::lround(s * gain)); });
  return pcm;
}

std::vector<double> Silence(int sampleRate, double seconds) {
  return std::vector<double>(static_cast<size_t>(seconds * sampleRate), 0.0);
}

}  // namespace

std::vector<int16_t> SynthesizeClick(int sampleRate) {
  // A quiet wooden tick: a fast-decaying tone near 2 kHz with an inharmonic overtone.
  std::vector<double> mix = Silence(sampleRate, 0.040);
  AddTone(mix, sampleRate, {0.0, 1900.0, 0.0015, 0.0070, 1.0});
  AddTone(mix, sampleRate, {0.0, 3150.0, 0.0010, 0.0035, 0.35});
  return ToPcm(std::move(mix), sampleRate, 0.35, 0.010);
}

std::vector<int16_t> SynthesizeSuccess(int sampleRate) {
  // C6, E6, G6 struck one after another, each with a soft octave for brightness.
  constexpr double NOTES[] = {1046.50, 1318.51, 1567.98};
  constexpr double STEP = 0.085;
  std::vector<double> mix = Silence(sampleRate, 0.360);
  for (int n = 0; n < 3; ++n) {
    const double start = n * STEP;
    AddTone(mix, sampleRate, {start, NOTES[n], 0.004, 0.090, 1.0});
    AddTone(mix, sampleRate, {start, 2 * NOTES[n], 0.004, 0.045, 0.25});
  }
  return ToPcm(std::move(mix), sampleRate, 0.5, 0.060);
}

}  // namespace openal
